#pragma once

#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>
#include <optional>

namespace engine {

class Canvas;
class GameObject;

// Where an element lands on its canvas. `rect` is the element's box in its parent's layout space; `offset`
// and `scale` map that space (scales of the element and its ancestors included) onto canvas pixels.
struct UiPlacement {
    UiRect rect;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};

    UiRect canvasRect() const;
};

namespace ui_layout {

// The placement of a canvas object: its whole area, unscaled.
UiPlacement ofCanvas(const Canvas& canvas);
// The placement of `child` given its parent's; an object without a RectTransform fills its parent.
UiPlacement ofChild(const UiPlacement& parent, const GameObject& child);
// The canvas an object draws on: the nearest one on it or above it.
Canvas* canvasOf(const GameObject& object);
// Walks up to the nearest canvas; nothing when the object is not under one.
std::optional<UiPlacement> of(const GameObject& object);

} // namespace ui_layout
} // namespace engine
