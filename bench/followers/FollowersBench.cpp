// The companions' frame in the chapter scene itself, scenes/Levels.json: the baby following the player in
// the west garden (chapter 2: the player looked up by tag among the scene's objects, the path planned
// again to where the player stands), and the jail boy's turn, forward ray and step (chapter 1).
#include "enemies/NPCPlayer_Follower.h"
#include "enemies/childFollowScript2.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/PlatformSystems.h"
#include "engine/store/Prefs.h"
#include "engine/world/Engine.h"
#include "engine/world/SceneManager.h"
#include "menu/Menu_S.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kChapterScene = 1;

// Calls `update` once an iteration and counts the heap allocations it makes.
template <class Update> void measureUpdates(benchmark::State& state, Update update) {
    const std::uint64_t before = bench::allocationCount();
    for (auto _ : state)
        update();
    state.counters["allocs/frame"] =
        benchmark::Counter(double(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

std::unique_ptr<engine::Engine> chapterScene(int chapter) {
    auto engine = std::make_unique<engine::Engine>();
    engine->setPrefs(engine::Prefs::inMemory());
    engine::installPlatformSystems(*engine, false);
    engine::SceneFolder folder;
    std::string error;
    if (!engine::SceneFolder::open(HH_SOURCE_DIR "/scenes", folder, error)) return nullptr;
    engine::SceneManager& scenes = engine->scenes();
    scenes.setFolder(std::move(folder));
    game::Menu_S::level_Selectr = chapter;
    if (!scenes.loadSceneNow(kChapterScene)) return nullptr;
    engine->step(kFrame);
    return engine;
}

// The baby out of its cot with its following on, the player 6 m away on the far side of the annex's
// doorway, so every frame walks and plans.
void BabyFollowFrame(benchmark::State& state) {
    auto engine = chapterScene(2);
    engine::GameObject* baby = engine ? engine->scenes().findByPath("/Ch2Root/Baby") : nullptr;
    engine::GameObject* player = engine ? engine->scenes().findByPath("/Player") : nullptr;
    if (!baby || !player) {
        state.SkipWithError("the chapter scene did not load with its baby and player");
        return;
    }
    player->transform().setPosition({-19.0f, 0.0f, 20.0f});
    baby->get<engine::NavMeshAgent>().setEnabled(true);
    auto& follow = baby->get<game::childFollowScript2>();
    follow.setEnabled(true);
    engine->step(kFrame);
    measureUpdates(state, [&follow] { follow.Update(); });
    if (!baby->get<engine::NavMeshAgent>().hasPath())
        state.SkipWithError("the baby found no way to the player");
}
BENCHMARK(BabyFollowFrame)->Unit(benchmark::kMicrosecond);

// The jail boy with the player in Cell A beside him: the turn, the ray to the cell wall, the step.
void JailBoyFrame(benchmark::State& state) {
    auto engine = chapterScene(1);
    engine::GameObject* boy = engine ? engine->scenes().findByPath("/Ch1Root/CellA/JailBoy") : nullptr;
    engine::GameObject* player = engine ? engine->scenes().findByPath("/Player") : nullptr;
    if (!boy || !player) {
        state.SkipWithError("the chapter scene did not load with the jail boy and the player");
        return;
    }
    player->transform().setPosition({-13.0f, -4.0f, 6.0f});
    auto& follower = boy->get<game::NPCPlayer_Follower>();
    measureUpdates(state, [&follower] { follower.Update(); });
}
BENCHMARK(JailBoyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
