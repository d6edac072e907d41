#pragma once

#include "engine/world/EngineSystem.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>
#include <map>
#include <vector>

namespace engine {

class Button;
class Engine;
class Joystick;
class TouchDragField;
class UiAppear;

enum class PointerTarget { None, Button, Joystick, TouchField };

// The per-frame side of the UI: the window size the canvases scale to, the pointers (mouse and fingers, by
// id) with what each one holds, the hovered button, and after LateUpdate the touch-drag fields' frame reset
// and the frame of the elements easing onto the screen.
class UiSystem final : public EngineSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    glm::vec2 screenSize() const { return screenSize_; }
    // The window size in pixels; every canvas takes it at once.
    void setScreenSize(glm::vec2 pixels);

    // Pointers in screen pixels. A press takes the element under it; moves go to what it holds, and a
    // release over the button it pressed clicks that button (true then).
    PointerTarget pointerDown(int pointer, glm::vec2 screenPoint);
    void pointerMove(int pointer, glm::vec2 screenPoint);
    bool pointerUp(int pointer, glm::vec2 screenPoint);
    PointerTarget heldBy(int pointer) const;
    // The mouse resting over a button highlights it.
    void hover(glm::vec2 screenPoint);

    void afterLateUpdate(float deltaTime) override;
    void sceneUnloading(Scene& scene) override;

    // The live joysticks and drag fields (enabled on active objects); they add and remove themselves.
    void add(Joystick& joystick);
    void remove(Joystick& joystick);
    void add(TouchDragField& field);
    void remove(TouchDragField& field);
    const std::vector<Joystick*>& joysticks() const { return joysticks_; }
    const std::vector<TouchDragField*>& touchFields() const { return touchFields_; }
    // The elements easing onto the screen; they add themselves when shown and remove themselves when done.
    void add(UiAppear& appear);
    void remove(UiAppear& appear);

private:
    struct Held {
        Handle<Button> button;
        Handle<Joystick> joystick;
        Handle<TouchDragField> touchField;
    };
    void release(Held& held);

    Engine& engine_;
    glm::vec2 screenSize_{1280.0f, 720.0f};
    std::map<int, Held> pointers_;
    Handle<Button> hovered_;
    std::vector<Joystick*> joysticks_;
    std::vector<TouchDragField*> touchFields_;
    std::vector<UiAppear*> appearing_;
    std::vector<UiAppear*> appearingFrame_; // the frame's copy: an element that finishes leaves the list
};

namespace ui {
// Adds the UI system to the engine (the app and the test fixtures call it once, before any scene); returns
// the one already there if called again.
UiSystem& install(Engine& engine);
} // namespace ui

} // namespace engine
