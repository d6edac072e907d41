// One frame of the interaction hub's look ray in the chapter scene itself, scenes/Levels.json as chapter 1
// starts it: the player standing by the first key, looking at it, at the front door, or at the sky.
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Transform.h"
#include "engine/store/Prefs.h"
#include "engine/world/Engine.h"
#include "engine/world/SceneManager.h"
#include "interaction/LookRayFrames.h"
#include "interaction/RayCastingObjects.h"
#include "menu/Menu_S.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

namespace {

using game::RayCastingObjects;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kChapterScene = 1;

enum Target { Key = 0, Door = 1, Sky = 2 };

struct Chapter {
    std::unique_ptr<engine::Engine> engine;
    RayCastingObjects* hub = nullptr;
};

const char* targetPath(Target target) {
    return target == Key ? "/Ch1Root/Keys/K1" : "/House/Doors/FrontDoor Doorway/FrontDoor Way/FrontDoor/Leaf";
}

// The eye three metres from the target, on the level of its centre, facing it; the sky straight above.
void aim(engine::Transform& eye, const engine::Transform& target, bool atSky) {
    const glm::vec3 at = target.position();
    eye.setPosition(at + glm::vec3(0.0f, 0.0f, -3.0f));
    eye.setRotation(atSky ? glm::quat(glm::radians(glm::vec3(-90.0f, 0.0f, 0.0f))) : glm::quat(1, 0, 0, 0));
}

Chapter chapterScene(Target target) {
    Chapter chapter{std::make_unique<engine::Engine>()};
    engine::Engine& engine = *chapter.engine;
    engine.setPrefs(engine::Prefs::inMemory());
    engine::physics::install(engine);
    engine::SceneFolder folder;
    std::string error;
    if (!engine::SceneFolder::open(HH_SOURCE_DIR "/scenes", folder, error)) return chapter;
    engine::SceneManager& scenes = engine.scenes();
    scenes.setFolder(std::move(folder));
    game::Menu_S::level_Selectr = 1;
    if (!scenes.loadSceneNow(kChapterScene)) return chapter;
    engine.step(kFrame);
    auto* hub = scenes.find<RayCastingObjects>();
    engine::GameObject* aimedAt = scenes.findByPath(targetPath(target == Sky ? Key : target));
    if (!hub || !hub->maiCam || !aimedAt) return chapter;
    // The camera is the player's child: the eye is placed in the world through it.
    aim(*hub->maiCam, aimedAt->transform(), target == Sky);
    engine.step(kFrame);
    chapter.hub = hub;
    return chapter;
}

void LookRayFrameChapterScene(benchmark::State& state) {
    const auto target = Target(state.range(0));
    Chapter chapter = chapterScene(target);
    if (!chapter.hub) {
        state.SkipWithError("the chapter scene did not load with its hub and targets");
        return;
    }
    bench::measureLookRay(state, *chapter.hub, target == Sky);
}
BENCHMARK(LookRayFrameChapterScene)->ArgName("target")->DenseRange(Key, Sky)->Unit(benchmark::kNanosecond);

} // namespace
