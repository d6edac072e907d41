// The menu's walkers, 200 and 2,000 of them side by side, each running game::PatrolBehavior with its walk
// clips: one frame of their walk, and the frame in which they all start. Scenes in bench/patrol/scenes.
#include "enemies/PatrolBehavior.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/world/Engine.h"
#include "engine/world/SceneManager.h"
#include "patrol/WalkerFrames.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A patrol scene with `walkers` instantiated walkers (roots, as the menu's are), a metre apart, all walking
// the same four far points.
// Without the animation system their clips stand still, which leaves the cost of the behaviour alone.
std::unique_ptr<engine::Engine> patrolScene(int walkers, bool withClips = true) {
    auto engine = std::make_unique<engine::Engine>();
    if (withClips) engine::anim::install(*engine);
    engine::SceneFolder folder;
    std::string error;
    if (!engine::SceneFolder::open(HH_SOURCE_DIR "/bench/patrol/scenes", folder, error)) return nullptr;
    engine::SceneManager& scenes = engine->scenes();
    scenes.setFolder(std::move(folder));
    if (!scenes.loadSceneNow(0)) return nullptr;
    auto prefab = scenes.prefab("Walker", error);
    engine::GameObject* points = scenes.findByPath("/PatrolPoints");
    if (!prefab || !points) return nullptr;
    for (int i = 0; i < walkers; ++i) {
        glm::vec3 start(float(i % 50), 0.0f, float(i / 50));
        engine::GameObject* walker = scenes.instantiate(*prefab, start, glm::quat(1, 0, 0, 0));
        if (!walker) return nullptr;
        auto& patrol = walker->get<game::PatrolBehavior>();
        for (engine::Transform* point : points->transform().children())
            patrol.patrolPoints.emplace_back(*point);
    }
    return engine;
}

// The same scene two seconds into the walk, past the start and the first cross-fades. Its own function, so
// that a profile of the benchmark tells these frames from the measured ones by their caller.
[[gnu::noinline]] std::unique_ptr<engine::Engine> walkingPatrolScene(int walkers, bool withClips) {
    auto engine = patrolScene(walkers, withClips);
    if (engine)
        for (int i = 0; i < 120; ++i)
            engine->step(kFrame);
    return engine;
}

void BM_PatrolFrame(benchmark::State& state) {
    const int walkers = int(state.range(0));
    auto engine = walkingPatrolScene(walkers, state.range(1) != 0);
    if (!engine) {
        state.SkipWithError("the patrol scene did not load");
        return;
    }
    bench::measureWalkerFrames(state, *engine, walkers);
}
BENCHMARK(BM_PatrolFrame)
    ->ArgNames({"walkers", "clips"})
    ->ArgsProduct({{200, 2000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// The first frame: every walker's Start (its look-ups of the camera and the menu) and first Update.
void BM_PatrolStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = patrolScene(int(state.range(0)));
        state.ResumeTiming();
        engine->step(kFrame);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PatrolStart)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
