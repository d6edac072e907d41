/*
 * Holds a picture as tightly packed RGBA bytes and moves it to and from files through stb.
 * Failures come back as an empty result or false, with a message naming the path.
 */
#include "engine/render/gl/ImageFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine::render {

// Widening before the multiplication keeps large sizes from overflowing int; the pixels start as
// transparent black.
ImageFile::ImageFile(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4, 0) {}

std::optional<ImageFile> ImageFile::load(const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb expand any file to RGBA, so the copy below can count on four bytes per
    // pixel.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = "cannot load image '" + path + "': " + stbi_failure_reason();
        return std::nullopt;
    }
    ImageFile image(width, height);
    std::memcpy(image.rgba_.data(), data, image.rgba_.size());
    stbi_image_free(data);
    return image;
}

bool ImageFile::savePng(const std::string& path, std::string& error) const {
    if (width_ <= 0 || height_ <= 0) {
        error = "cannot write image '" + path + "': the picture is empty";
        return false;
    }
    // stb_image_write reports no reason, so open the file first to tell a bad path from a full disk.
    std::FILE* probe = std::fopen(path.c_str(), "wb");
    if (!probe) {
        error = "cannot write image '" + path + "': " + std::strerror(errno);
        return false;
    }
    // Opening for writing has already created or emptied the file, so a later encoder failure does
    // not leave the previous picture in place.
    std::fclose(probe);
    if (!stbi_write_png(path.c_str(), width_, height_, 4, rgba_.data(), width_ * 4)) {
        error = "cannot write image '" + path + "': the PNG encoder failed";
        return false;
    }
    return true;
}

// Swaps rows from the outside in: with 5 rows, 0 and 4, then 1 and 3, while row 2 stays.
void ImageFile::flipRows() {
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rgba_.begin() + top * stride, rgba_.begin() + (top + 1) * stride,
                         rgba_.begin() + bottom * stride);
}

} // namespace engine::render
