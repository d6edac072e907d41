#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace engine {

// The on-screen stick: two axes in -1..1 (x to the right, y up, the length at most 1), set by a finger
// dragging its knob or by a device (keys, a gamepad stick, the console). It reads zero while it is not on
// screen: inactive, disabled, or its own image switched off (the play controls hide it that way during
// cut-scenes).
class Joystick final : public Component {
public:
    Joystick() = default;

    Handle<RectTransform> handle; // the knob, moved to show the axes
    float handleRange = 1.0f;     // how far the knob travels, in radii of the stick
    float deadZone = 0.0f;        // lengths below it read as zero

    glm::vec2 axes() const;
    float horizontal() const { return axes().x; }
    float vertical() const { return axes().y; }
    bool isShown() const;

    // From a device; ignored while a finger holds the stick.
    void setInput(float x, float y);
    // From a pointer, in canvas reference pixels.
    void beginDrag(glm::vec2 canvasPoint);
    void drag(glm::vec2 canvasPoint);
    void endDrag();
    bool isDragged() const { return dragged_; }

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onDestroying() override;

private:
    void setAxes(glm::vec2 axes);

    glm::vec2 axes_{0.0f};
    bool dragged_ = false;
};

} // namespace engine
