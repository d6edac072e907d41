#pragma once

#include "interaction/RayCastingObjects.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace bench {

// The measured frames of the look ray, once one frame has shown that it sees what it was aimed at (a hit,
// or nothing when aimed at the sky): its time and the heap allocations of a frame.
inline void measureLookRay(benchmark::State& state, game::RayCastingObjects& hub, bool aimedAtNothing) {
    hub.Update();
    if (bool(hub.hit.gameObject) == aimedAtNothing) {
        state.SkipWithError("the look ray does not see what it was aimed at");
        return;
    }
    const std::uint64_t before = allocationCount();
    for (auto _ : state) {
        hub.Update();
        benchmark::DoNotOptimize(hub.hit.distance);
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocationCount() - before), benchmark::Counter::kAvgIterations);
}

} // namespace bench
