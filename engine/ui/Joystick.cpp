/*
 * Turns a drag on the canvas, or values set from code, into a pair of axes no longer than 1, and
 * moves the handle to match. Both sources end in setAxes, and a drag takes priority over setInput
 * until endDrag. The joystick adds itself to the UI system while enabled.
 */
#include "engine/ui/Joystick.h"
#include "engine/world/Engine.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

#include <glm/geometric.hpp>

namespace engine {

static const ClassTable<Joystick> joystickTable("Joystick", [](auto& t) {
    t.field("handle", &Joystick::handle);
    t.field("handleRange", &Joystick::handleRange);
    t.field("deadZone", &Joystick::deadZone);
});

bool Joystick::isShown() const {
    if (!isActiveAndEnabled()) return false;
    const Image* image = gameObject().getComponent<Image>();
    return !image || image->enabled();
}

glm::vec2 Joystick::axes() const {
    if (!isShown()) return glm::vec2(0.0f);
    // The dead zone tests the length of the pair, not each axis: with 0.2, (0.1, 0.1) has length
    // 0.14 and reads as zero. Outside it the values are returned without rescaling.
    return glm::length(axes_) < deadZone ? glm::vec2(0.0f) : axes_;
}

void Joystick::setInput(float x, float y) {
    if (!dragged_) setAxes({x, y});
}

void Joystick::beginDrag(glm::vec2 canvasPoint) {
    // The flag must be set first, since drag() does nothing without it.
    dragged_ = true;
    drag(canvasPoint);
}

void Joystick::drag(glm::vec2 canvasPoint) {
    if (!dragged_) return;
    const auto* layout = gameObject().getComponent<RectTransform>();
    const UiRect rect = layout ? layout->canvasRect() : UiRect{};
    // Half the shorter side is full deflection: in a 200x100 rect with handleRange 1 the radius is
    // 50, so a point 25 to the right of the centre gives x = 0.5.
    const float radius = 0.5f * glm::min(rect.size().x, rect.size().y) * handleRange;
    if (radius <= 0.0f) return;
    const glm::vec2 offset = (canvasPoint - rect.center()) / radius;
    // Canvas y and axis y run in opposite directions, hence the minus sign here and in setAxes.
    setAxes({offset.x, -offset.y});
}

void Joystick::endDrag() {
    dragged_ = false;
    setAxes({0.0f, 0.0f});
}

void Joystick::onEnabled() {
    if (UiSystem* system = world().system<UiSystem>()) system->add(*this);
}

void Joystick::onDisabled() {
    // Ending the drag centres the handle, so the joystick does not come back still deflected.
    endDrag();
    if (UiSystem* system = world().system<UiSystem>()) system->remove(*this);
}

void Joystick::onDestroying() {
    if (UiSystem* system = world().system<UiSystem>()) system->remove(*this);
}

void Joystick::setAxes(glm::vec2 axes) {
    const float length = glm::length(axes);
    // Longer input is cut to length 1 with its direction kept: (1, 1) becomes about (0.71, 0.71).
    axes_ = length > 1.0f ? axes / length : axes;
    RectTransform* knob = handle.get();
    const auto* layout = gameObject().getComponent<RectTransform>();
    if (!knob || !layout) return;
    const float radius = 0.5f * glm::min(layout->sizeDelta.x, layout->sizeDelta.y) * handleRange;
    knob->anchoredPosition = glm::vec2(axes_.x, -axes_.y) * radius;
}

} // namespace engine
