#pragma once

#include "engine/world/Engine.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace bench {

// The measured frames of a walkers' scene: one engine step each, with the heap allocations of a frame and
// the time per walker beside the frame's time.
inline void measureWalkerFrames(benchmark::State& state, engine::Engine& engine, int walkers) {
    constexpr float kFrame = 1.0f / 60.0f;
    const std::uint64_t allocationsBefore = allocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.step(kFrame);
        ++frames;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocationCount() - allocationsBefore) / double(frames));
    state.counters["per walker"] = benchmark::Counter(
        double(walkers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace bench
