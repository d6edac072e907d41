#pragma once

#include "engine/render/gl/TextureId.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine::render {

enum class UiFill : std::uint8_t {
    None,
    Horizontal, // shows the left fillAmount01 of the rectangle
    Radial,     // shows a clockwise sector from twelve o'clock
};

// Positions are canvas reference pixels, origin top-left, y down. UI colours are display colours (what the
// artist picked), blended as they stand.
struct UiImage {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec4 color{1.0f};
    TextureId texture; // none draws a solid rectangle; a render target shows its camera's picture
    UiFill fill = UiFill::None;
    float fillAmount01 = 1.0f;

    // A plain rectangle of one colour.
    static UiImage solid(glm::vec2 min, glm::vec2 max, glm::vec4 color) {
        UiImage image;
        image.min = min;
        image.max = max;
        image.color = color;
        return image;
    }
};

enum class TextAlign : std::uint8_t { Start, Center, End };

// A label inside a rectangle: wrapped at the rectangle's width at word boundaries and at '\n', aligned in
// both directions. Glyphs the font lacks are left out.
struct UiText {
    std::string text; // UTF-8
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    float sizePixels = 32.0f;
    glm::vec4 color{1.0f};
    TextAlign horizontal = TextAlign::Start;
    TextAlign vertical = TextAlign::Start;
};

using UiItem = std::variant<UiImage, UiText>;

// The UI above the 3D view, drawn in order (later on top).
struct UiDrawList {
    float canvasScale = 1.0f; // screen pixels per reference pixel (Canvas::scaleFactor)
    std::vector<UiItem> items;
};

} // namespace engine::render
