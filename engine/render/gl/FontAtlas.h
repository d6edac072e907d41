#pragma once

#include "engine/render/gl/UiDrawList.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::render {

// One glyph's box on the canvas and in the atlas (texture coordinates 0..1, v down).
struct GlyphQuad {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
};

// A TrueType font baked once into a one-channel bitmap, with the scripts of the menu's languages: Latin with
// its Latin-1 and Extended-A letters, Greek and Cyrillic. Other sizes scale the baked glyphs. CPU only: the
// renderer uploads pixels() as a texture.
class FontAtlas {
public:
    // Nothing when the file cannot be read or is not a font; `error` names the file.
    static std::unique_ptr<FontAtlas> load(const std::string& path, float bakePixels, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool hasGlyph(char32_t codePoint) const { return glyphs_.contains(codePoint); }

    std::vector<GlyphQuad> layout(const UiText& text) const;
    glm::vec2 measure(std::string_view utf8, float sizePixels, float wrapWidth) const;

private:
    struct Glyph {
        glm::vec2 offsetMin; // from the pen on the baseline, baked pixels
        glm::vec2 offsetMax;
        glm::vec2 uvMin;
        glm::vec2 uvMax;
        float advance;
    };
    struct Line {
        std::u32string text;
        float width; // baked pixels
    };

    std::vector<Line> wrap(std::string_view utf8, float wrapWidthBaked) const;
    float advanceOf(char32_t codePoint) const;
    float lineHeight() const { return ascent_ - descent_ + lineGap_; } // baked pixels

    float bakePixels_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f; // negative, below the baseline
    float lineGap_ = 0.0f;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine::render
