/*
 * Computes where elements land on their canvas from anchors, pivots and scales. Placement runs
 * from the canvas downwards: `of` recurses up to the nearest canvas and applies ofChild on the way
 * back, while a caller walking the tree can pass the parent's placement to ofChild directly.
 */
#include "ui/UiLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

namespace engine {

UiRect UiPlacement::canvasRect() const {
    const glm::vec2 a = offset + scale * rect.min;
    const glm::vec2 b = offset + scale * rect.max;
    // A negative scale swaps the corners, so they are sorted again to keep min below max.
    return {glm::min(a, b), glm::max(a, b)};
}

namespace ui_layout {

UiPlacement ofCanvas(const Canvas& canvas) {
    return {canvas.rect(), {0.0f, 0.0f}, {1.0f, 1.0f}};
}

UiPlacement ofChild(const UiPlacement& parent, const GameObject& child) {
    UiRect box = parent.rect;
    glm::vec2 pivotPoint = box.center();
    if (const auto* layout = child.getComponent<RectTransform>()) {
        const glm::vec2 parentSize = parent.rect.size();
        const glm::vec2 anchorLow = parent.rect.min + layout->anchorMin * parentSize;
        const glm::vec2 anchorHigh = parent.rect.min + layout->anchorMax * parentSize;
        // sizeDelta is added to the span of the anchors: in a parent 200 wide, anchors 0 and 1
        // with a sizeDelta of -20 give 180, while equal anchors give sizeDelta alone.
        const glm::vec2 size = anchorHigh - anchorLow + layout->sizeDelta;
        pivotPoint = anchorLow + (anchorHigh - anchorLow) * layout->pivot + layout->anchoredPosition;
        box.min = pivotPoint - size * layout->pivot;
        box.max = box.min + size;
    }
    const glm::vec2 ownScale(child.transform().localScale());
    // The offset keeps the pivot in place while the box scales around it. With an unscaled parent,
    // pivot 100 and scale 0.5 the offset is 50, so a box from 60 to 140 lands on 80 to 120.
    return {box, parent.offset + parent.scale * pivotPoint * (1.0f - ownScale), parent.scale * ownScale};
}

Canvas* canvasOf(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (auto* found = at->gameObject().getComponent<Canvas>()) return found;
    return nullptr;
}

std::optional<UiPlacement> of(const GameObject& object) {
    // An object with its own canvas ends the recursion, so a nested canvas ignores the placement
    // of its parents.
    if (const auto* canvas = object.getComponent<Canvas>()) return ofCanvas(*canvas);
    const Transform* parent = object.transform().parent();
    if (!parent) return std::nullopt;
    const auto parentPlacement = of(parent->gameObject());
    if (!parentPlacement) return std::nullopt;
    return ofChild(*parentPlacement, object);
}

} // namespace ui_layout
} // namespace engine
