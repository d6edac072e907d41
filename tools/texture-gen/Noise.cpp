/*
 * Makes repeatable noise by hashing lattice coordinates with the seed and blending between the
 * four nearest points. Fractal noise sums several such layers, and wrapping the lattice indices
 * makes the edges meet.
 */
#include "Noise.h"

#include <cmath>

namespace texture_gen {
namespace {

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

int wrap(int i, int period) {
    // The second modulo handles negatives: with period 8, -1 gives -1, then 7.
    return ((i % period) + period) % period;
}

float smooth(float t) {
    // The slope is zero at 0 and 1, which hides creases at lattice lines.
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

float Noise::cell(int x, int y) const {
    return float(hash(std::uint32_t(x), std::uint32_t(y), seed_) & 0xffffu) / 65535.0f;
}

float Noise::value(float u, float v, int periodU, int periodV) const {
    const float x = u * float(periodU);
    const float y = v * float(periodV);
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const float tx = smooth(x - float(x0));
    const float ty = smooth(y - float(y0));
    auto at = [&](int i, int j) { return cell(wrap(i, periodU), wrap(j, periodV)); };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fractal(float u, float v, int period, int octaves) const {
    return fractal(u, v, period, period, octaves);
}

float Noise::fractal(float u, float v, int periodU, int periodV, int octaves) const {
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave gets its own seed so patterns don't line up; doubling whole periods keeps it
        // tiling.
        sum +=
            Noise(seed_ + std::uint32_t(octave) * 7919u).value(u, v, periodU << octave, periodV << octave) *
            weight;
        total += weight;
        weight *= 0.5f;
    }
    // Four octaves weigh 1.875 in total, so dividing restores [0, 1]. At least one octave is
    // needed.
    return sum / total;
}

} // namespace texture_gen
