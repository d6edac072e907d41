#pragma once

#include <cstdint>

namespace texture_gen {

// Value noise that repeats every `period` lattice cells, so a texture made of it tiles without a seam.
// Coordinates are in [0, 1) across the texture; the same seed always gives the same pattern.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // In [0, 1]: smooth between lattice points `period` to the texture's side.
    float value(float u, float v, int periodU, int periodV) const;
    // Octaves of value noise, each twice as fine and half as strong, in [0, 1].
    float fractal(float u, float v, int period, int octaves) const;
    // A stretched fractal: `periodU` and `periodV` cells on the first octave (wood grain runs along u).
    float fractal(float u, float v, int periodU, int periodV, int octaves) const;
    // In [0, 1], one number per lattice cell: for a tile's or a plank's own shade.
    float cell(int x, int y) const;

private:
    std::uint32_t seed_;
};

} // namespace texture_gen
