/*
 * Routes pointers to buttons, joysticks and drag fields, and drives the per-frame work of the UI.
 * A pointer that goes down holds what it hit until it goes up, so later moves reach that control
 * even outside its area. Controls are held through handles and looked up before use. Joysticks,
 * drag fields and appear effects join and leave the lists themselves as they are enabled and
 * disabled.
 */
#include "engine/ui/UiSystem.h"

#include "engine/world/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchDragField.h"
#include "engine/ui/UiAppear.h"
#include "engine/ui/Ui.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Without this check an item added twice would be updated twice in a frame.
template <class T> void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

} // namespace

void UiSystem::setScreenSize(glm::vec2 pixels) {
    screenSize_ = pixels;
    // Inactive canvases take the size when they are enabled.
    for (Canvas* canvas : engine_.scenes().findAll<Canvas>())
        canvas->setScreenSize(pixels);
}

PointerTarget UiSystem::pointerDown(int pointer, glm::vec2 screenPoint) {
    Held& held = pointers_[pointer];
    // A second press without a release in between first lets go of what this pointer held.
    release(held);
    const auto hit = Ui::raycast(engine_.scenes(), screenPoint);
    if (!hit) return PointerTarget::None;
    if (hit->button) {
        // A button that cannot be pressed still uses up the press; what lies under it is not
        // tried.
        if (!hit->button->isPressable()) return PointerTarget::None;
        held.button = hit->button;
        hit->button->setPressed(true);
        return PointerTarget::Button;
    }
    if (hit->joystick) {
        held.joystick = hit->joystick;
        hit->joystick->beginDrag(hit->canvasPoint);
        return PointerTarget::Joystick;
    }
    if (hit->touchField) {
        held.touchField = hit->touchField;
        // The drag field works in screen points, while the joystick above takes canvas points.
        hit->touchField->beginTouch(screenPoint);
        return PointerTarget::TouchField;
    }
    return PointerTarget::None;
}

void UiSystem::pointerMove(int pointer, glm::vec2 screenPoint) {
    const auto found = pointers_.find(pointer);
    if (found == pointers_.end()) return;
    Held& held = found->second;
    if (Joystick* joystick = held.joystick.get())
        if (const Canvas* canvas = ui_layout::canvasOf(joystick->gameObject()))
            joystick->drag(canvas->screenToCanvas(screenPoint));
    if (TouchDragField* field = held.touchField.get()) field->moveTouch(screenPoint);
}

// Returns true only when the release led to a click. The pointer has to come up over the button it
// went down on, so sliding off cancels the click.
bool UiSystem::pointerUp(int pointer, glm::vec2 screenPoint) {
    const auto found = pointers_.find(pointer);
    if (found == pointers_.end()) return false;
    Button* pressed = found->second.button.get();
    release(found->second);
    // The entry is erased before click(), because a listener may unload the scene, and
    // sceneUnloading clears this map and would leave `found` invalid.
    pointers_.erase(found);
    return pressed && Ui::hitTest(engine_.scenes(), screenPoint) == pressed && pressed->click();
}

PointerTarget UiSystem::heldBy(int pointer) const {
    const auto found = pointers_.find(pointer);
    if (found == pointers_.end()) return PointerTarget::None;
    if (found->second.button) return PointerTarget::Button;
    if (found->second.joystick) return PointerTarget::Joystick;
    if (found->second.touchField) return PointerTarget::TouchField;
    return PointerTarget::None;
}

void UiSystem::hover(glm::vec2 screenPoint) {
    Button* now = Ui::hitTest(engine_.scenes(), screenPoint);
    Button* before = hovered_.get();
    // Nothing is recoloured while the pointer stays on the same button, or on none.
    if (now == before) return;
    if (before) before->setHovered(false);
    if (now) now->setHovered(true);
    hovered_ = now;
}

void UiSystem::afterLateUpdate(float) {
    for (TouchDragField* field : touchFields_)
        field->endFrame();
    // advance() can finish an effect, which removes it from appearing_; looping over a copy keeps
    // that from breaking the iteration.
    appearingFrame_.assign(appearing_.begin(), appearing_.end());
    for (UiAppear* appear : appearingFrame_)
        appear->advance(engine_.time().unscaledDeltaTime());
}

void UiSystem::sceneUnloading(Scene&) {
    // Held controls are let go before the scene unloads, so a button is not left pressed or a
    // joystick deflected.
    for (auto& [pointer, held] : pointers_)
        release(held);
    pointers_.clear();
}

void UiSystem::add(Joystick& joystick) {
    addOnce(joysticks_, joystick);
}
void UiSystem::remove(Joystick& joystick) {
    std::erase(joysticks_, &joystick);
}
void UiSystem::add(TouchDragField& field) {
    addOnce(touchFields_, field);
}
void UiSystem::remove(TouchDragField& field) {
    std::erase(touchFields_, &field);
}

void UiSystem::add(UiAppear& appear) {
    addOnce(appearing_, appear);
}
void UiSystem::remove(UiAppear& appear) {
    std::erase(appearing_, &appear);
}

void UiSystem::release(Held& held) {
    if (Button* button = held.button.get()) button->setPressed(false);
    if (Joystick* joystick = held.joystick.get()) joystick->endDrag();
    if (TouchDragField* field = held.touchField.get()) field->endTouch();
    // Resetting the entry makes a second release of it do nothing.
    held = {};
}

namespace ui {

UiSystem& install(Engine& engine) {
    // Installing again returns the existing system, so an engine does not get a second one this
    // way.
    if (UiSystem* existing = engine.system<UiSystem>()) return *existing;
    return engine.addSystem(std::make_unique<UiSystem>(engine));
}

} // namespace ui
} // namespace engine
