#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

namespace engine {

class Canvas;

// Where a UI element sits inside its parent element (the nearest ancestor with a RectTransform, or the canvas
// itself). All values are in reference pixels with y downwards: anchor (0, 0) is the parent's top-left
// corner and (1, 1) its bottom-right. The anchors pick a box of the parent; `sizeDelta` is added to that
// box's size and `anchoredPosition` moves the pivot from its place in the box. With both anchors at one
// point, `sizeDelta` is simply the element's size.
//
// The object's transform contributes its local scale (x, y), applied about the pivot and inherited by the
// children, so scale clips (a list that unfolds, a pop-up that grows) reach the layout. Rotation is not laid
// out.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 anchoredPosition{0.0f};

    // Sets the anchors to one point and the size, with the pivot at that point plus `position`.
    void place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f});
    // Anchors at the parent's top-left corner with the pivot at the rect's top-left corner, so the rect is
    // written as the layouts write it: x0..x1 by y0..y1 in the parent.
    void setTopLeftRect(UiRect rect);

    // This element's rect in its canvas's reference pixels, scales applied; a zero rect when the object is
    // not under a canvas.
    UiRect canvasRect() const;
    // The canvas this element draws on: the nearest ancestor (or itself) with a Canvas component.
    Canvas* canvas() const;
};

} // namespace engine
