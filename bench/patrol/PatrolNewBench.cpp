// 200 looping walkers (game::PatrolBehaviorNew, as chapter 3's barrel walks), each patrolling ten points on a
// flat floor: one frame of the engine loop with every platform system installed, as the game runs it.
// Scene in bench/patrol/scenes/PatrolNew.json.
#include "enemies/PatrolBehaviorNew.h"
#include "engine/platform/PlatformSystems.h"
#include "engine/world/Engine.h"
#include "engine/world/SceneManager.h"
#include "patrol/WalkerFrames.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kScene = 1;

// Walkers on a grid inside a ring of ten points, each starting at a different point of the ring so that
// arrivals spread over the frames.
std::unique_ptr<engine::Engine> loopingWalkers(int walkers) {
    auto engine = std::make_unique<engine::Engine>();
    engine::installPlatformSystems(*engine, false);
    engine::SceneFolder folder;
    std::string error;
    if (!engine::SceneFolder::open(HH_SOURCE_DIR "/bench/patrol/scenes", folder, error)) return nullptr;
    engine::SceneManager& scenes = engine->scenes();
    scenes.setFolder(std::move(folder));
    if (!scenes.loadSceneNow(kScene)) return nullptr;
    auto prefab = scenes.prefab("LoopWalker", error);
    engine::GameObject* points = scenes.findByPath("/PatrolPoints");
    if (!prefab || !points) return nullptr;
    const auto& ring = points->transform().children();
    for (int i = 0; i < walkers; ++i) {
        glm::vec3 start(float(i % 20) - 10.0f, 0.0f, float(i / 20) - 5.0f);
        engine::GameObject* walker = scenes.instantiate(*prefab, start, glm::quat(1, 0, 0, 0));
        if (!walker) return nullptr;
        auto& patrol = walker->get<game::PatrolBehaviorNew>();
        for (std::size_t p = 0; p < ring.size(); ++p)
            patrol.patrolPoints.emplace_back(*ring[(p + std::size_t(i)) % ring.size()]);
    }
    // Past the start and well into the loop.
    for (int frame = 0; frame < 600; ++frame)
        engine->step(kFrame);
    return engine;
}

void BM_PatrolNewFrame(benchmark::State& state) {
    const int walkers = int(state.range(0));
    auto engine = loopingWalkers(walkers);
    if (!engine) {
        state.SkipWithError("the looping walkers' scene did not load");
        return;
    }
    bench::measureWalkerFrames(state, *engine, walkers);
}
BENCHMARK(BM_PatrolNewFrame)->ArgName("walkers")->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
