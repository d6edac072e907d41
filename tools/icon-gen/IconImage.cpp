/*
 * Draws shapes into an RGBA buffer by changing only its alpha, and saves the result as a PNG or
 * compares it with one. Each paint() call blends over what earlier calls left, working from the
 * signed value the shape gives at a pixel's centre.
 */
#include "IconImage.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <cmath>
#include <cstdlib>
#include <stb_image_write.h>

namespace icon_gen {

IconImage::IconImage(int width, int height)
    : width_(width), height_(height), rgba_(std::size_t(width) * std::size_t(height) * 4, 0) {
    // White from the start but with alpha 0, so the picture begins fully clear.
    for (std::size_t i = 0; i < rgba_.size(); i += 4)
        rgba_[i] = rgba_[i + 1] = rgba_[i + 2] = 255;
}

void IconImage::paint(const Shape& shape, float opacity) {
    const float pixel = 1.0f / float(height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 centre = (glm::vec2(float(x), float(y)) + 0.5f) * pixel;
            // One pixel of soft edge, centred on the shape's outline.
            const float coverage = glm::clamp(0.5f - shape(centre) / pixel, 0.0f, 1.0f) * opacity;
            std::uint8_t& alpha = rgba_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4 + 3];
            const float below = float(alpha) / 255.0f;
            // Half coverage over a half-clear pixel gives 0.5 + 0.5 * 0.5 = 0.75, and full
            // coverage gives 255 whatever lay below.
            alpha = std::uint8_t(std::lround((coverage + below * (1.0f - coverage)) * 255.0f));
        }
}

bool IconImage::savePng(const std::string& path, std::string& error) const {
    if (stbi_write_png(path.c_str(), width_, height_, 4, rgba_.data(), width_ * 4)) return true;
    error = "cannot write '" + path + "'";
    return false;
}

bool IconImage::matchesFile(const std::string& path, std::string& error) const {
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes the loaded buffer match the layout of rgba_, whatever the file
    // stores.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        error = "cannot read '" + path + "': " + stbi_failure_reason();
        return false;
    }
    bool same = width == width_ && height == height_;
    if (!same)
        error = path + " is " + std::to_string(width) + " x " + std::to_string(height) + ", drawn " +
                std::to_string(width_) + " x " + std::to_string(height_);
    // Testing same first keeps the loop from indexing a picture of another size, and ends it at
    // the first difference.
    for (std::size_t i = 0; same && i < rgba_.size(); ++i)
        if (std::abs(int(pixels[i]) - int(rgba_[i])) > 1) {
            same = false;
            // Four bytes make a pixel, so byte 10 belongs to pixel 2, counted row by row from the
            // top left.
            error = path + " differs from its shapes at pixel " + std::to_string(i / 4);
        }
    stbi_image_free(pixels);
    return same;
}

} // namespace icon_gen
