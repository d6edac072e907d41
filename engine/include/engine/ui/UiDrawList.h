#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

enum class UiDrawKind { Solid, Sprite, Texture, Text };
enum class UiFill { None, Horizontal, Radial360 };

// One thing to draw, back to front: every field a renderer needs, nothing that points into the scene.
struct UiDrawRecord {
    UiDrawKind kind = UiDrawKind::Solid;
    UiRect rect;           // in its canvas's reference pixels
    float scale = 1.0f;    // screen pixels per reference pixel of that canvas
    glm::vec4 color{1.0f}; // the element's colour with its button tint applied
    std::string resource;  // the sprite (assets/ui/) or render texture name
    UiFill fill = UiFill::None;
    float fillAmount = 1.0f; // 0..1
    std::string text;
    int fontSize = 0; // reference pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    int z = 0; // draw position: higher draws later, on top

    UiRect screenRect() const { return {rect.min * scale, rect.max * scale}; }
};

struct UiDrawList {
    std::vector<UiDrawRecord> records; // in draw order
};

} // namespace engine
