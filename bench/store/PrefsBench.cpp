/*
 * Measures what reading, writing and flushing preferences costs, in time and heap allocations.
 * Each benchmark builds its own file-backed store, takes the allocation count once the store is
 * filled, and reports the difference per iteration.
 */
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using engine::Prefs;

// A store in a folder of its own, holding the keys a first run writes, removed afterwards.
class BenchStore {
public:
    // The process id in the folder name keeps two runs at the same time apart. dir_ must stay
    // declared before prefs_, because opening the store uses it.
    BenchStore()
        : dir_(std::filesystem::temp_directory_path() / ("hh-prefs-bench-" + std::to_string(::getpid()))),
          prefs_(open(dir_)) {
        prefs_.setInt("Initialization", 1);
        prefs_.setInt("Is Demo", 0);
        prefs_.setInt("Chap2Unlock0", 1);
        for (int i = 0; i < 5; ++i) prefs_.setFloat("LightLife" + std::to_string(i), 1.0f);
        // Writes the setup keys out now, so that the first measured flush does not carry them.
        prefs_.flush();
    }
    ~BenchStore() {
        // Lets go of the file-backed store before its folder is deleted.
        prefs_ = Prefs::inMemory();
        std::filesystem::remove_all(dir_);
    }
    Prefs& prefs() { return prefs_; }

private:
    static Prefs open(const std::filesystem::path& dir) {
        // Clears what an interrupted run with the same process id may have left, so the store
        // starts empty.
        std::filesystem::remove_all(dir);
        return Prefs::openFile(dir / Prefs::fileName);
    }

    std::filesystem::path dir_;
    Prefs prefs_;
};

void allocationsPerIteration(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(double(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// The frame cost of a frame that drains the battery: one write, then the end-of-frame flush.
void PrefsFlushedSingleWrite(benchmark::State& state) {
    BenchStore store;
    Prefs& prefs = store.prefs();
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        // The value falls from 1.0 to 0.998, 0.996 and so on, giving each flush a changed value to
        // deal with.
        prefs.setFloat("LightLife0", prefs.getFloat("LightLife0") - 0.002f);
        prefs.flush();
    }
    allocationsPerIteration(state, before);
}
BENCHMARK(PrefsFlushedSingleWrite);

void PrefsRead(benchmark::State& state) {
    BenchStore store;
    const Prefs& prefs = store.prefs();
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.getInt("Chap2Unlock0"));
        benchmark::DoNotOptimize(prefs.getFloat("LightLife3"));
        benchmark::DoNotOptimize(prefs.getInt("Coins")); // absent
    }
    // Three look-ups per iteration, so the reported rate is per read.
    state.SetItemsProcessed(state.iterations() * 3);
    allocationsPerIteration(state, before);
}
BENCHMARK(PrefsRead);

// A write that stays in memory until the frame's flush.
void PrefsUnflushedWrite(benchmark::State& state) {
    BenchStore store;
    Prefs& prefs = store.prefs();
    std::int32_t coins = 0;
    std::uint64_t before = bench::allocationCount();
    // The first pass adds the key, which the setup does not write; later ones overwrite it with a
    // new number.
    for (auto _ : state) prefs.setInt("Coins", ++coins);
    allocationsPerIteration(state, before);
}
BENCHMARK(PrefsUnflushedWrite);

} // namespace
