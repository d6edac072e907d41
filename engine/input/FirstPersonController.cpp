/*
 * Turns look drags and joystick axes into the motion of a first-person body. A step first turns
 * the body for yaw and the camera pivot for pitch, then walks along the heading that results.
 * Pitch and fall speed carry over between steps. The controller is registered with the input
 * system while enabled.
 */
#include "engine/input/FirstPersonController.h"
#include "engine/world/Engine.h"

#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// While standing, a small push down keeps the capsule on the floor over bumps and down slopes.
constexpr float kGroundedFallSpeed = 2.0f;

glm::vec3 flat(glm::vec3 direction) {
    direction.y = 0.0f;
    const float length = glm::length(direction);
    return length > 1e-6f ? direction / length : glm::vec3(0.0f);
}

// Brings an angle into -180..180: 350 becomes -10, 540 becomes 180.
float signedDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

} // namespace

static const ClassTable<FirstPersonController> controllerTable("FirstPersonController", [](auto& t) {
    t.field("joystick", &FirstPersonController::joystick);
    t.field("touchField", &FirstPersonController::touchField);
    t.field("cameraPivot", &FirstPersonController::cameraPivot);
    t.field("walkSpeed", &FirstPersonController::walkSpeed);
    t.field("lookSensitivity", &FirstPersonController::lookSensitivity);
    t.field("pitchLimit", &FirstPersonController::pitchLimit);
    t.field("gravity", &FirstPersonController::gravity);
});

void FirstPersonController::step(float deltaTime) {
    // Taken and zeroed so stored input turns the view once; the touch field's drag is only read,
    // as the UI system clears it.
    glm::vec2 drag = lookInput_;
    lookInput_ = glm::vec2(0.0f);
    if (const TouchDragField* field = touchField.get()) drag += field->drag();
    look(drag);
    // Paused (no game time), the player may still look around but does not walk or fall.
    if (deltaTime > 0.0f) walk(joystick ? joystick->axes() : glm::vec2(0.0f), deltaTime);
}

void FirstPersonController::look(glm::vec2 drag) {
    if (drag.x != 0.0f) {
        const glm::quat turn = glm::angleAxis(glm::radians(drag.x * lookSensitivity.x), glm::vec3(0, 1, 0));
        transform().setRotation(glm::normalize(turn * transform().rotation()));
    }
    Transform* pivot = cameraPivot.get();
    if (!pivot || drag.y == 0.0f) return;
    // Dragging up lowers the angle: 50 pixels at a sensitivity of 0.1 take it from 0 to -5
    // degrees.
    pitch_ = std::clamp(pitch_ - drag.y * lookSensitivity.y, -pitchLimit, pitchLimit);
    pivot->setLocalRotation(glm::angleAxis(glm::radians(pitch_), glm::vec3(1, 0, 0)));
}

void FirstPersonController::walk(glm::vec2 axes, float deltaTime) {
    const glm::vec3 direction = flat(transform().right()) * axes.x + flat(transform().forward()) * axes.y;
    glm::vec3 motion = direction * walkSpeed * deltaTime;
    auto* body = gameObject().getComponent<CharacterController>();
    if (!body || !body->isActiveAndEnabled()) {
        if (motion != glm::vec3(0.0f)) transform().translate(motion, true);
        return;
    }
    // Positive means downwards. Stepping off the floor starts from 2, so with gravity 10 a step of
    // 0.1 s gives 3 and moves the body 0.3 down.
    fallSpeed_ = body->isGrounded() ? kGroundedFallSpeed : fallSpeed_ + gravity * deltaTime;
    motion.y = -fallSpeed_ * deltaTime;
    body->move(motion);
}

void FirstPersonController::onEnabled() {
    // Continues from the pivot's present pitch. Left unsigned, a slight tilt reported as 350 would
    // be clamped to pitchLimit on the first vertical drag.
    if (const Transform* pivot = cameraPivot.get()) pitch_ = signedDegrees(pivot->localEulerAngles().x);
    if (InputSystem* system = world().system<InputSystem>()) system->add(*this);
}

void FirstPersonController::onDisabled() {
    if (InputSystem* system = world().system<InputSystem>()) system->remove(*this);
}

void FirstPersonController::onDestroying() {
    onDisabled();
}

} // namespace engine
