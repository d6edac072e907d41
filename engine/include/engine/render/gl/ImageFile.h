#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::render {

// An 8-bit RGBA picture, first row at the top. The one place the engine reads and writes image files.
class ImageFile {
public:
    ImageFile() = default;
    ImageFile(int width, int height);

    // PNG, JPEG, TGA, BMP; on failure nothing, and `error` names the file and the reason.
    static std::optional<ImageFile> load(const std::string& path, std::string& error);
    // Writes a PNG; false with `error` naming the file when it cannot be written.
    bool savePng(const std::string& path, std::string& error) const;

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<std::uint8_t>& rgba() { return rgba_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    // The pixel at column x, row y (from the top), as 0xRRGGBBAA's bytes.
    const std::uint8_t* pixel(int x, int y) const { return rgba_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4; }

    void flipRows();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

} // namespace engine::render
