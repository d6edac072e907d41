#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

namespace engine {

// The root of a screen-space UI. Its elements are laid out in reference pixels (1280 x 720 by default) and
// the whole canvas is scaled to the window, blending between matching the width and the height the way
// `matchWidthOrHeight` says (1 = match the height: a wider window shows more reference pixels across).
// Canvases draw by `sortingOrder`, higher on top; equal orders draw in scene order.
class Canvas final : public Component {
public:
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 1.0f;

    glm::vec2 screenSize() const { return screenSize_; }
    // Screen pixels per reference pixel.
    float scaleFactor() const;
    void setScreenSize(glm::vec2 pixels);

    // The area the canvas spans, in its reference pixels.
    UiRect rect() const;
    glm::vec2 screenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }

protected:
    void onEnabled() override;

private:
    glm::vec2 screenSize_{1280.0f, 720.0f};
};

} // namespace engine
