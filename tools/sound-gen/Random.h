#pragma once

#include <cstdint>

namespace soundgen {

// A small seeded generator (xorshift64*), so every run writes the same files on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    float uniform() { return float(next() >> 40) / float(1ull << 24); }
    float between(float low, float high) { return low + (high - low) * uniform(); }
    // Uniform in [-1, 1): white noise.
    float noise() { return between(-1.0f, 1.0f); }

private:
    std::uint64_t state_;
};

} // namespace soundgen
