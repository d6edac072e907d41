#pragma once

#include <cstdint>

namespace bench {
// Heap allocations made by this process since it started (every operator new counts once).
std::uint64_t allocationCount();
} // namespace bench
