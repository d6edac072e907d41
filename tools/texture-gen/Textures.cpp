#include "Textures.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace texture_gen {
namespace {

constexpr int kSize = 256;

using Rgb = Texture::Rgb;

Rgb grey(float shade) {
    return {shade, shade, shade};
}

float fraction(float x) {
    return x - std::floor(x);
}

float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Darker blotches where a coarse noise runs high: damp, soot, old spills.
float stains(const Noise& noise, float u, float v, float threshold, float strength) {
    return 1.0f - smoothstep(threshold, threshold + 0.2f, noise.fractal(u, v, 3, 4)) * strength;
}

// Floorboards and door planks: twelve boards across, each with one butt joint at its own place, a grain
// stretched along the board and a dark gap at its edges.
Texture wood() {
    const Noise noise(11);
    Texture texture(kSize, false);
    texture.paint([&](float u, float v) {
        constexpr int boards = 12;
        const int board = int(v * boards);
        const float across = fraction(v * boards);
        const float along = fraction(u + noise.cell(board, 0));
        const float plank = 0.72f + 0.22f * noise.cell(board, 1);
        const float grain = 0.78f + 0.3f * noise.fractal(u, v, 2, 48, 4);
        const float streaks = 0.9f + 0.1f * noise.value(u, v, 16, 384);
        const bool gap = across < 0.07f || across > 0.95f || along < 0.006f;
        return grey(plank * grain * streaks * (gap ? 0.4f : 1.0f));
    });
    return texture;
}

// A lime-plastered wall: broad uneven patches, a fine sandy grain and a few damp stains.
Texture plaster() {
    const Noise noise(23);
    Texture texture(kSize, false);
    texture.paint([&](float u, float v) {
        const float patches = 0.86f + 0.16f * (noise.fractal(u, v, 4, 5) - 0.5f);
        const float sand = 0.06f * (noise.value(u, v, 128, 128) - 0.5f);
        return grey((patches + sand) * stains(Noise(29), u, v, 0.58f, 0.3f));
    });
    return texture;
}

// Striped wallpaper with a small diamond on every other stripe, faded and stained.
Texture wallpaper() {
    const Noise noise(37);
    Texture texture(kSize, false);
    texture.paint([&](float u, float v) {
        constexpr int stripes = 16;
        const int stripe = int(u * stripes);
        float shade = stripe % 2 == 0 ? 0.95f : 0.8f;
        if (stripe % 2 == 0) {
            const float du = std::abs(fraction(u * stripes) - 0.5f);
            const float dv = std::abs(fraction(v * stripes * 0.5f) - 0.5f);
            if (du + dv * 0.5f < 0.2f) shade = 0.66f;
        }
        const float fade = 0.92f + 0.08f * noise.fractal(u, v, 4, 3);
        const float paper = 0.97f + 0.03f * noise.value(u, v, 64, 64);
        return grey(shade * fade * paper * stains(Noise(41), u, v, 0.6f, 0.35f));
    });
    return texture;
}

// Square glazed tiles in dark grout, each a little lighter or darker than its neighbours.
Texture tiles() {
    const Noise noise(53);
    Texture texture(kSize, false);
    texture.paint([&](float u, float v) {
        constexpr int perSide = 12;
        const float x = fraction(u * perSide);
        const float y = fraction(v * perSide);
        const bool grout = x < 0.08f || y < 0.08f;
        if (grout) return grey(0.4f + 0.1f * noise.value(u, v, 64, 64));
        const float tile = 0.84f + 0.14f * noise.cell(int(u * perSide), int(v * perSide) + 100);
        const float glaze = 0.97f + 0.03f * noise.value(u, v, 32, 32);
        return grey(tile * glaze * stains(Noise(59), u, v, 0.65f, 0.2f));
    });
    return texture;
}

// Poured concrete: cloudy shades, air pits and water marks.
Texture concrete() {
    const Noise noise(67);
    Texture texture(kSize, false);
    texture.paint([&](float u, float v) {
        const float cloud = 0.8f + 0.22f * (noise.fractal(u, v, 6, 5) - 0.5f);
        const float pits = noise.value(u, v, 96, 96) > 0.86f ? 0.7f : 1.0f;
        const float grit = 0.05f * (Noise(71).value(u, v, 192, 192) - 0.5f);
        return grey((cloud + grit) * pits * stains(Noise(73), u, v, 0.55f, 0.35f));
    });
    return texture;
}

// Iron gone to rust: grey metal showing between spreading orange-brown patches, darker at their heart.
Texture rust() {
    const Noise noise(79);
    Texture texture(kSize, true);
    texture.paint([&](float u, float v) {
        const float metal = 0.72f + 0.12f * noise.value(u, v, 48, 48);
        const float spread = noise.fractal(u, v, 4, 5);
        const float amount = smoothstep(0.4f, 0.6f, spread);
        const float flakes = 0.75f + 0.25f * Noise(83).fractal(u, v, 32, 2);
        const float heart = 1.0f - 0.35f * smoothstep(0.6f, 0.8f, spread);
        const Rgb rusted{1.0f * flakes * heart, 0.56f * flakes * heart, 0.32f * flakes * heart};
        Rgb out;
        for (std::size_t c = 0; c < 3; ++c)
            out[c] = metal * (1.0f - amount) + rusted[c] * amount;
        out[2] = std::min(out[2] + 0.04f * (1.0f - amount), 1.0f); // bare iron is a touch blue
        return out;
    });
    return texture;
}

} // namespace

const std::vector<TextureRecipe>& allTextures() {
    static const std::vector<TextureRecipe> recipes{
        {"wood.png", wood},   {"plaster.png", plaster},   {"wallpaper.png", wallpaper},
        {"tiles.png", tiles}, {"concrete.png", concrete}, {"rust.png", rust},
    };
    return recipes;
}

} // namespace texture_gen
