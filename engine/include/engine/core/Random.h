#pragma once

#include <cstdint>

namespace engine {

// The game's random numbers: one generator, seeded from the command line so a run can be repeated.
class Random {
public:
    static void seed(std::uint64_t seed);
    // An integer in [min, max); min when the range is empty.
    static int range(int min, int max);
    // A float in [min, max].
    static float range(float min, float max);
    static float value(); // [0, 1]
};

} // namespace engine
