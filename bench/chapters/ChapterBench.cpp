// Whole frames and loads of the chapter scenes as the game runs them: every platform system installed
// (physics, navigation, animation, audio with the silent back-end, render model, UI, input) and the test ad
// networks on real time as in a player's game, the chapter chosen as the menu chooses it, the player
// standing at the chapter's start.
#include "engine/ads/TestAdSettings.h"
#include "engine/nav/NavBake.h"
#include "engine/platform/PlatformSystems.h"
#include "engine/store/Prefs.h"
#include "engine/world/Engine.h"
#include "engine/world/SceneManager.h"
#include "menu/Menu_S.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Ten seconds of game time: past the chapter's opening fades, captions and first scheduled calls.
constexpr int kSettleFrames = 600;

struct ChapterScene {
    const char* name;
    int buildIndex;
};

// Chapters 1 and 2 share the Levels scene; chapter 3 has a scene of its own.
constexpr ChapterScene kChapters[] = {{"Levels", 1}, {"Levels", 1}, {"Chap3", 2}};

const ChapterScene& sceneOf(int chapter) {
    return kChapters[chapter - 1];
}

bool sceneFileExists(int chapter) {
    return std::filesystem::exists(std::filesystem::path(HH_SOURCE_DIR "/scenes") /
                                   (std::string(sceneOf(chapter).name) + ".json"));
}

// The engine with the game's platform; the ad networks stop after every ad object is gone with the scenes.
struct EngineDeleter {
    void operator()(engine::Engine* engine) const {
        engine->scenes().unloadAll();
        std::default_delete<engine::Engine>()(engine);
        engine::stopAdNetworks();
    }
};
using GameEngine = std::unique_ptr<engine::Engine, EngineDeleter>;

GameEngine platformEngine(engine::Prefs prefs) {
    GameEngine engine(new engine::Engine);
    engine->setPrefs(std::move(prefs));
    engine::installPlatformSystems(*engine, false);
    engine::installAdNetworks(*engine, engine::ads::TestAdSettings{});
    engine::SceneFolder folder;
    std::string error;
    if (!engine::SceneFolder::open(HH_SOURCE_DIR "/scenes", folder, error)) return nullptr;
    engine->scenes().setFolder(std::move(folder));
    return engine;
}

bool loadChapter(engine::Engine& engine, int chapter) {
    game::Menu_S::level_Selectr = chapter;
    return engine.scenes().loadSceneNow(sceneOf(chapter).buildIndex);
}

GameEngine settledChapter(int chapter, engine::Prefs prefs) {
    auto engine = platformEngine(std::move(prefs));
    if (!engine || !loadChapter(*engine, chapter)) return nullptr;
    for (int i = 0; i < kSettleFrames; ++i)
        engine->step(kFrame);
    return engine;
}

void countAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/frame"] =
        benchmark::Counter(double(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

bool skipMissingChapter(benchmark::State& state, int chapter) {
    if (sceneFileExists(chapter)) return false;
    state.SkipWithError("the chapter's scene file is not there yet");
    return true;
}

// One frame of a chapter ten seconds after it started, the player standing still at its start.
void ChapterSteadyFrame(benchmark::State& state) {
    const int chapter = int(state.range(0));
    if (skipMissingChapter(state, chapter)) return;
    auto engine = settledChapter(chapter, engine::Prefs::inMemory());
    if (!engine) {
        state.SkipWithError("the chapter scene did not load");
        return;
    }
    const std::uint64_t before = bench::allocationCount();
    bench::traceAllocations(true);
    for (auto _ : state)
        engine->step(kFrame);
    bench::traceAllocations(false);
    countAllocations(state, before);
}
BENCHMARK(ChapterSteadyFrame)->ArgName("chapter")->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// A store in a folder of its own under the temporary directory, removed afterwards.
class StoreFolder {
public:
    StoreFolder()
        : dir_(std::filesystem::temp_directory_path() / ("hh-chapter-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
    }
    ~StoreFolder() { std::filesystem::remove_all(dir_); }
    engine::Prefs open() const { return engine::Prefs::openFile(dir_ / engine::Prefs::fileName); }

private:
    std::filesystem::path dir_;
};

// The same frame of chapter 1 with one stored setting written in it, so that the frame's end commits the
// store to its file (as a frame that drains the torch does).
void ChapterFrameCommittingStore(benchmark::State& state) {
    StoreFolder folder;
    {
        auto engine = settledChapter(1, folder.open());
        if (!engine) {
            state.SkipWithError("the chapter scene did not load");
            return;
        }
        engine::Prefs& prefs = engine->prefs();
        float life = 1.0f;
        const std::uint64_t before = bench::allocationCount();
        for (auto _ : state) {
            life -= 0.0001f;
            prefs.setFloat("LightLife0", life);
            engine->step(kFrame);
        }
        countAllocations(state, before);
    }
}
BENCHMARK(ChapterFrameCommittingStore)->Unit(benchmark::kMicrosecond);

// The load of a chapter's scene from its file to the end of its first frame, in an engine that has loaded
// nothing yet; `cached:1` keeps the navigation bake this process made on an earlier load, as a second
// load of the chapter does (a retry after a capture), `cached:0` bakes again as the first load does.
void ChapterSceneLoad(benchmark::State& state) {
    const int chapter = int(state.range(0));
    const bool cachedBake = state.range(1) != 0;
    if (skipMissingChapter(state, chapter)) return;
    for (auto _ : state) {
        state.PauseTiming();
        if (!cachedBake) engine::nav::clearBakeCache();
        auto engine = platformEngine(engine::Prefs::inMemory());
        state.ResumeTiming();
        if (!engine || !loadChapter(*engine, chapter)) {
            state.SkipWithError("the chapter scene did not load");
            return;
        }
        engine->step(kFrame);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ChapterSceneLoad)
    ->ArgNames({"chapter", "cached"})
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// From nothing to the first frame of the menu in this process: the engine, every platform system, the
// scene folder read, the Menu scene loaded and stepped once (the process's own start-up and the window
// are in bench/startup/cold-start.sh).
void MenuFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = platformEngine(engine::Prefs::inMemory());
        if (!engine || !engine->scenes().loadSceneNow(0)) {
            state.SkipWithError("the menu did not load");
            return;
        }
        engine->step(kFrame);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(MenuFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
