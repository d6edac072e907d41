#pragma once

#include <cstdint>

namespace bench {
// Heap allocations made by this process since it started (every operator new counts once; the C libraries'
// own mallocs, Bullet's and Detour's among them, are not seen).
std::uint64_t allocationCount();
// Between on and off, and only with HH_BENCH_TRACE_ALLOCATIONS set in the environment, every allocation
// prints "--- allocation" and its call stack to stderr (frames of the executable as offsets:
// `addr2line -f -C -i -e hh_bench OFFSET` names them), to find what a frame that should not allocate does.
void traceAllocations(bool on);
} // namespace bench
