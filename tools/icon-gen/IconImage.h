#pragma once

#include "Shapes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace icon_gen {

// A white picture whose alpha is the coverage of the shapes painted on it, so that the UI's image colour
// tints it to any colour. Painting is the usual "over": a half-clear beam over the clear background stays
// half clear, and a solid body over it is solid.
class IconImage {
public:
    IconImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    // Paints a shape given in units of the picture's height (x runs to width / height).
    void paint(const Shape& shape, float opacity = 1.0f);

    bool savePng(const std::string& path, std::string& error) const;
    // Whether the PNG at `path` holds this picture, every channel within one step; `error` says how not.
    bool matchesFile(const std::string& path, std::string& error) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

} // namespace icon_gen
