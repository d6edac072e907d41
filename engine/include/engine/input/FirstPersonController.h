#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchDragField.h"

#include <glm/glm.hpp>

namespace engine {

// The player's walking and looking. Each frame, after Update: the body walks by the joystick's axes at
// `walkSpeed` (through the object's CharacterController when it has one, which also makes it fall and
// slide along walls; otherwise the transform moves), the body turns about the vertical axis by the look
// input's x times the horizontal sensitivity, and `cameraPivot` tilts by minus its y times the vertical
// sensitivity, kept within `pitchLimit` degrees of level.
//
// The look input is a drag in pixels (x right, y up) set each frame with setLookInput, the way the game's
// own script copies the touch field's drag; with `touchField` set the controller reads that field itself.
// The input is used once: a frame nobody sets it does not turn.
class FirstPersonController final : public Component {
public:
    FirstPersonController() = default;

    Handle<Joystick> joystick;
    Handle<TouchDragField> touchField;
    Handle<Transform> cameraPivot;
    float walkSpeed = 3.0f;          // units per second at full stick
    glm::vec2 lookSensitivity{0.2f}; // degrees per pixel: x turns the body, y tilts the camera
    float pitchLimit = 80.0f;        // degrees up and down from level
    float gravity = 9.81f;           // with a CharacterController only

    void setLookInput(glm::vec2 drag) { lookInput_ = drag; }
    glm::vec2 lookInput() const { return lookInput_; }
    // The camera's tilt in degrees, positive looking down.
    float pitch() const { return pitch_; }

    // One frame of walking and turning; the input system calls it after Update.
    void step(float deltaTime);

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onDestroying() override;

private:
    void look(glm::vec2 drag);
    void walk(glm::vec2 axes, float deltaTime);

    glm::vec2 lookInput_{0.0f};
    float pitch_ = 0.0f;
    float fallSpeed_ = 0.0f;
};

} // namespace engine
