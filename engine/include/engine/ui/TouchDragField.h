#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// The on-screen look area. `drag()` is how far the touch on it moved since the previous frame, in screen
// pixels with x to the right and y up; zero while nothing touches it. The UI system clears it after each
// frame's LateUpdate, so every Update and LateUpdate of a frame reads the same value.
class TouchDragField final : public Component {
public:
    TouchDragField() = default;

    glm::vec2 drag() const { return drag_; }
    bool isPressed() const { return pressed_; }

    // A finger, in screen pixels (y down, as devices report them).
    void beginTouch(glm::vec2 screenPoint);
    void moveTouch(glm::vec2 screenPoint);
    void endTouch();
    // A drag already measured (a mouse held down, a gamepad stick, the console), in pixels with y up.
    void addDrag(float dx, float dy);

    void endFrame() { drag_ = glm::vec2(0.0f); }

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onDestroying() override;

private:
    glm::vec2 drag_{0.0f};
    glm::vec2 lastPoint_{0.0f};
    bool pressed_ = false;
};

} // namespace engine
