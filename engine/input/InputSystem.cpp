/*
 * Hands each frame's input to the UI and steps the first-person controllers. beginFrame takes the
 * mapper's frame, routes its pointer events to UiSystem, then passes look to the touch fields,
 * move to the joysticks and pressed actions to the buttons bound to them. afterUpdate steps the
 * controllers that joined through add and have not left through remove. install ties the system to
 * an Engine's frame start.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/FirstPersonController.h"
#include "engine/world/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

void InputSystem::beginFrame(float unscaledDeltaTime) {
    frame_ = mapper_.takeFrame(unscaledDeltaTime);
    // Must come before look is passed on, because a mouse drag over empty space adds to
    // frame_.look in there.
    applyPointers();
    for (TouchDragField* field : ui_.touchFields())
        field->addDrag(frame_.look.x, frame_.look.y);
    for (Joystick* joystick : ui_.joysticks())
        joystick->setInput(frame_.move.x, frame_.move.y);
    const SceneManager& scenes = engine_.scenes();
    for (const std::string& action : frame_.pressed)
        if (Button* button = Ui::findByKeyAction(scenes, action)) button->click();
}

// Fingers go wherever they pressed. The mouse does too, except that a drag begun on no joystick or look
// field looks around, as a mouse does on a desktop.
void InputSystem::applyPointers() {
    UiSystem& ui = ui_;
    for (const PointerEvent& event : frame_.pointers) {
        switch (event.phase) {
        case PointerEvent::Phase::Down:
            ui.pointerDown(event.pointer, event.position);
            break;
        case PointerEvent::Phase::Up:
            ui.pointerUp(event.pointer, event.position);
            break;
        case PointerEvent::Phase::Move:
            if (event.pointer != PointerEvent::kMousePointer) {
                ui.pointerMove(event.pointer, event.position);
                break;
            }
            switch (ui.heldBy(event.pointer)) {
            case PointerTarget::Joystick:
            case PointerTarget::TouchField:
                ui.pointerMove(event.pointer, event.position);
                break;
            case PointerTarget::None:
                // Window y grows downwards, so it is negated to make an upward drag a positive
                // look.
                frame_.look += mapper_.bindings().look.adjust({event.delta.x, -event.delta.y});
                break;
            // A mouse drag that began on a button neither moves the pointer in the UI nor looks
            // around.
            case PointerTarget::Button:
                break;
            }
            break;
        }
    }
}

void InputSystem::afterUpdate(float deltaTime) {
    // A controller's move can set off triggers whose handlers switch controllers on or off.
    steppingControllers_.assign(controllers_.begin(), controllers_.end());
    // Walks the copy, since a step may change controllers_. The search skips a controller removed
    // by an earlier step, and one added meanwhile waits for the next call.
    for (FirstPersonController* controller : steppingControllers_)
        if (std::find(controllers_.begin(), controllers_.end(), controller) != controllers_.end())
            controller->step(deltaTime);
}

void InputSystem::add(FirstPersonController& controller) {
    if (std::find(controllers_.begin(), controllers_.end(), &controller) == controllers_.end())
        controllers_.push_back(&controller);
}

void InputSystem::remove(FirstPersonController& controller) {
    std::erase(controllers_, &controller);
}

namespace input {

InputSystem& install(Engine& engine) {
    // A second call returns the first system, so beginFrame is not hooked up twice and frames are
    // not taken twice.
    if (InputSystem* existing = engine.system<InputSystem>()) return *existing;
    UiSystem& ui = ui::install(engine);
    InputSystem& system = engine.addSystem(std::make_unique<InputSystem>(engine, ui));
    engine.onFrameStart([&engine, &system] { system.beginFrame(engine.time().unscaledDeltaTime()); });
    return system;
}

} // namespace input
} // namespace engine
