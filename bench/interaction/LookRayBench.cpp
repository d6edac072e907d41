// One frame of the interaction hub's look ray: the ray from the player's camera and the ten tag tests that
// choose the hand prompt. The house is generated: a few thousand tagged boxes standing in a grid, as many
// objects as the chapter scene will hold. Once scenes/Levels.json holds the house, a second scene source
// beside generatedHouse() can load it and aim the camera at its own doors and keys.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/world/Engine.h"
#include "engine/world/SceneManager.h"
#include "interaction/LookRayFrames.h"
#include "interaction/RayCastingObjects.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using game::RayCastingObjects;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kColumns = 60;
constexpr float kSpacing = 1.5f;

// The look targets, in the order the hub tests their tags, then one it never tests.
constexpr std::array<const char*, 11> kTags{"Door1",           "key1",          "DummyKey", "Others2Hit",
                                            "Others2Distruct", "pickNdrops",    "GlowBtns", "JailGlowBtns1",
                                            "JailGlowBtns2",   "JailGlowBtns3", "Untagged"};

enum Target { FirstTag = 0, LastTag = 9, UntestedTag = 10, Nothing = 11 };

struct House {
    std::unique_ptr<engine::Engine> engine;
    RayCastingObjects* hub = nullptr;
};

// `objects` boxes in rows of 60, their tags taken in turn from kTags, and the hub's player standing a metre
// in front of the box the target names (the sky above it for Nothing).
House generatedHouse(int objects, Target target) {
    House house{std::make_unique<engine::Engine>()};
    engine::Engine& engine = *house.engine;
    engine.setPrefs(engine::Prefs::inMemory());
    engine::physics::install(engine);
    engine::Scene& scene = engine.scenes().createScene("GeneratedHouse");
    glm::vec3 aimed(0.0f);
    for (int i = 0; i < objects; ++i) {
        engine::GameObject& box = scene.createObject("Box");
        const glm::vec3 at(kSpacing * float(i % kColumns), 0.0f, kSpacing * float(i / kColumns));
        box.transform().setPosition(at);
        box.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
        const int tag = i % int(kTags.size());
        box.setTag(kTags[std::size_t(tag)]);
        if (tag == (target == Nothing ? 0 : int(target)) && i > kColumns) aimed = at;
    }
    engine::GameObject& camera = scene.createObject("MainCamera");
    camera.addComponent<engine::Camera>();
    camera.transform().setPosition(aimed - glm::vec3(0.0f, 0.0f, 1.0f));
    if (target == Nothing) camera.transform().setEulerAngles({-90.0f, 0.0f, 0.0f});

    engine::GameObject& hubObject = scene.createObject("Hub");
    auto& hub = hubObject.addComponent<RayCastingObjects>();
    hub.maiCam = &camera.transform();
    engine::GameObject& playScreen = scene.createObject("PlayScreen");
    for (auto prompt :
         {&RayCastingObjects::doorgui, &RayCastingObjects::handgui, &RayCastingObjects::handguiDumy,
          &RayCastingObjects::hand4Others, &RayCastingObjects::hand2Distruct,
          &RayCastingObjects::hand2pikdrop, &RayCastingObjects::glowHand, &RayCastingObjects::jailGlowHand1,
          &RayCastingObjects::jailGlowHand2, &RayCastingObjects::jailGlowHand3})
        hub.*prompt = &scene.createObject("Prompt", &playScreen.transform());
    engine.step(kFrame);
    house.hub = &hub;
    return house;
}

void LookRayFrameGeneratedHouse(benchmark::State& state) {
    const auto target = Target(state.range(1));
    House house = generatedHouse(int(state.range(0)), target);
    bench::measureLookRay(state, *house.hub, target == Nothing);
}
BENCHMARK(LookRayFrameGeneratedHouse)
    ->ArgNames({"objects", "target"})
    ->ArgsProduct({{300, 3000}, {FirstTag, LastTag, UntestedTag, Nothing}})
    ->Unit(benchmark::kNanosecond);

// The ray alone in the same house, with nothing of the hub around it: what is left of the frame above is
// the tag tests and the prompts.
void LookRayCastAloneGeneratedHouse(benchmark::State& state) {
    House house = generatedHouse(int(state.range(0)), Target(state.range(1)));
    const engine::Transform& eye = *house.hub->maiCam;
    const engine::Physics physics(*house.engine);
    engine::RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.raycast(eye.position(), eye.forward(), 5.0f, hit));
    }
}
BENCHMARK(LookRayCastAloneGeneratedHouse)
    ->ArgNames({"objects", "target"})
    ->ArgsProduct({{300, 3000}, {FirstTag, Nothing}})
    ->Unit(benchmark::kNanosecond);

} // namespace
