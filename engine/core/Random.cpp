/*
 * Draws numbers from one shared generator with a fixed default seed, so identical call sequences
 * repeat between runs.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance(20261223);
    return instance;
}

} // namespace

void Random::seed(std::uint64_t seed) { generator().seed(seed); }

int Random::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, so range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // The upper bound is exclusive; stepping it one float past 1.0 lets 1.0 itself come out.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(generator());
}

float Random::value() { return range(0.0f, 1.0f); }

} // namespace engine
