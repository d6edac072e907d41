/*
 * Holds a square picture as rows of bytes, fills it from a shading function, and writes it as PNG
 * or compares it with one on disk. Painting comes before saving or comparing, since a new picture
 * is all zeros.
 */
#include "Texture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stb_image_write.h>

namespace texture_gen {

Texture::Texture(int size, bool coloured)
    : size_(size), channels_(coloured ? 3 : 1),
      pixels_(std::size_t(size) * std::size_t(size) * std::size_t(channels_)) {}

void Texture::paint(const std::function<Rgb(float u, float v)>& shade) {
    // Clamping first keeps shades outside [0, 1] from wrapping round in the byte; 0.5 becomes 128.
    auto byte = [](float value) { return std::uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            // Sampling at centres keeps u and v off both edges: at size 256 they run from about
            // 0.002 to 0.998.
            const Rgb rgb = shade((float(x) + 0.5f) / float(size_), (float(y) + 0.5f) / float(size_));
            std::uint8_t* pixel =
                &pixels_[(std::size_t(y) * std::size_t(size_) + std::size_t(x)) * std::size_t(channels_)];
            if (channels_ == 1) {
                // One channel stores the plain average of the three, so a grey shade passes
                // through unchanged.
                pixel[0] = byte((rgb[0] + rgb[1] + rgb[2]) / 3.0f);
                continue;
            }
            for (int c = 0; c < 3; ++c)
                pixel[c] = byte(rgb[std::size_t(c)]);
        }
}

bool Texture::savePng(const std::string& path, std::string& error) const {
    if (stbi_write_png(path.c_str(), size_, size_, channels_, pixels_.data(), size_ * channels_)) return true;
    error = "cannot write '" + path + "'";
    return false;
}

bool Texture::matchesFile(const std::string& path, std::string& error) const {
    int width = 0, height = 0, channels = 0;
    // The last argument converts the pixels to this picture's channel count, while channels still
    // reports the file's own, so a colour file can't pass as grey.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, channels_);
    if (!pixels) {
        error = "cannot read '" + path + "': " + stbi_failure_reason();
        return false;
    }
    bool same = width == size_ && height == size_ && channels == channels_;
    if (!same)
        error = path + " is " + std::to_string(width) + " x " + std::to_string(height) + " with " +
                std::to_string(channels) + " channels, drawn " + std::to_string(size_) + " x " +
                std::to_string(size_) + " with " + std::to_string(channels_);
    // A size or channel mismatch skips this loop, so the index never runs past the loaded pixels.
    // The first difference beyond one step ends it.
    for (std::size_t i = 0; same && i < pixels_.size(); ++i)
        if (std::abs(int(pixels[i]) - int(pixels_[i])) > 1) {
            same = false;
            // The index counts bytes, so with three channels byte 7 belongs to pixel 2.
            error =
                path + " differs from its generator at pixel " + std::to_string(i / std::size_t(channels_));
        }
    stbi_image_free(pixels);
    return same;
}

} // namespace texture_gen
