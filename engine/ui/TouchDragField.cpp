/*
 * Adds up how far a touch has moved, for other code to read as a drag amount. A touch supplies
 * screen points between beginTouch and endTouch, and addDrag also takes movement directly.
 */
#include "engine/ui/TouchDragField.h"
#include "engine/world/Engine.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

static const ClassTable<TouchDragField> touchDragFieldTable("TouchDragField", [](auto&) {});

void TouchDragField::beginTouch(glm::vec2 screenPoint) {
    pressed_ = true;
    lastPoint_ = screenPoint;
}

void TouchDragField::moveTouch(glm::vec2 screenPoint) {
    if (!pressed_) return;
    const glm::vec2 delta = screenPoint - lastPoint_;
    lastPoint_ = screenPoint;
    // Screen y is flipped: moving from (10, 10) to (15, 4) adds (5, 6).
    addDrag(delta.x, -delta.y);
}

void TouchDragField::endTouch() {
    pressed_ = false;
}

void TouchDragField::addDrag(float dx, float dy) {
    // Movement is dropped while the field is inactive or disabled.
    if (isActiveAndEnabled()) drag_ += glm::vec2(dx, dy);
}

void TouchDragField::onEnabled() {
    if (UiSystem* system = world().system<UiSystem>()) system->add(*this);
}

void TouchDragField::onDisabled() {
    // Clearing the touch and the sum keeps old movement from showing up when the field is enabled
    // again.
    pressed_ = false;
    drag_ = glm::vec2(0.0f);
    if (UiSystem* system = world().system<UiSystem>()) system->remove(*this);
}

void TouchDragField::onDestroying() {
    if (UiSystem* system = world().system<UiSystem>()) system->remove(*this);
}

} // namespace engine
