#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace texture_gen {

// A square picture of linear shades the renderer multiplies the surface's colour by: near white is the
// material's own colour, darker is a seam, a grain line or a stain. Grey pictures are stored with one channel
// (a third of the file); those with a hue of their own (rust) with three.
class Texture {
public:
    using Rgb = std::array<float, 3>;

    Texture(int size, bool coloured);

    int size() const { return size_; }
    // Fills every pixel from its centre's (u, v) in [0, 1).
    void paint(const std::function<Rgb(float u, float v)>& shade);

    bool savePng(const std::string& path, std::string& error) const;
    // Whether the PNG at `path` holds this picture, every channel within one step; `error` says how not.
    bool matchesFile(const std::string& path, std::string& error) const;

private:
    int size_;
    int channels_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace texture_gen
