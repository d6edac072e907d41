/*
 * Measures the brightness of rendered images, for one pixel or as the mean over a rectangle.
 */
#pragma once

#include "engine/render/gl/ImageFile.h"

#include <glm/glm.hpp>

namespace testing_support {

// Rec. 709 brightness of one pixel, 0..255.
inline float luminance(const engine::render::ImageFile& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
}

// `max` is left out: (0, 0) to (4, 2) covers 8 pixels. The rectangle must not be empty, as its
// area is the divisor.
inline float meanLuminance(const engine::render::ImageFile& image, glm::ivec2 min, glm::ivec2 max) {
    float sum = 0.0f;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x) sum += luminance(image, x, y);
    return sum / float((max.x - min.x) * (max.y - min.y));
}

} // namespace testing_support
