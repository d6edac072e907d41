/*
 * Describes a UI box by anchors, pivot, size and position, and gives code two short ways to set
 * them. The resulting rectangle is not stored here: canvasRect() asks ui_layout for it, which
 * works through the parents up to the canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/UiLayout.h"

namespace engine {

static const ClassTable<RectTransform> rectTransformTable("RectTransform", [](auto& t) {
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("pivot", &RectTransform::pivot);
    t.field("sizeDelta", &RectTransform::sizeDelta);
    t.field("anchoredPosition", &RectTransform::anchoredPosition);
});

// Both anchors meet at one point, so `size` is the full size of the box. The pivot is left as it
// was.
void RectTransform::place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void RectTransform::setTopLeftRect(UiRect rect) {
    // With anchors and pivot at zero, the position is the corner itself: a rect from (10, 20) to
    // (110, 70) gives position (10, 20) and size (100, 50).
    anchorMin = anchorMax = pivot = {0.0f, 0.0f};
    sizeDelta = rect.size();
    anchoredPosition = rect.min;
}

UiRect RectTransform::canvasRect() const {
    const auto placement = ui_layout::of(gameObject());
    // An object that is not under a canvas gets a default UiRect.
    return placement ? placement->canvasRect() : UiRect{};
}

Canvas* RectTransform::canvas() const {
    return ui_layout::canvasOf(gameObject());
}

} // namespace engine
