#pragma once

#include "engine/input/InputMapper.h"
#include "engine/input/InputState.h"
#include "engine/world/EngineSystem.h"

#include <vector>

namespace engine {

class Engine;
class FirstPersonController;
class UiSystem;

// Hands each frame's input to the UI at the start of the frame, before the fixed steps: pointers press
// buttons and drag joysticks and look fields, the move goes to every joystick no finger holds, the look
// drag to every touch-drag field, and a pressed action presses the topmost button on screen bound to it.
// After Update (where the game feeds the look input) it moves and turns the first-person controllers.
class InputSystem final : public EngineSystem {
public:
    InputSystem(const Engine& engine, UiSystem& ui) : engine_(engine), ui_(ui) {}

    InputMapper& mapper() { return mapper_; }
    // What this frame brought (the window reads "fullscreen" here).
    const InputState& frame() const { return frame_; }

    // Called at the start of every frame by the engine.
    void beginFrame(float unscaledDeltaTime);
    void afterUpdate(float deltaTime) override;

    void add(FirstPersonController& controller);
    void remove(FirstPersonController& controller);

private:
    void applyPointers();

    const Engine& engine_;
    UiSystem& ui_;
    InputMapper mapper_;
    InputState frame_;
    std::vector<FirstPersonController*> controllers_;
    std::vector<FirstPersonController*> steppingControllers_; // kept between frames for its capacity
};

namespace input {
// Adds the input system (and the UI system it feeds, if missing) to the engine and hooks it to the frame
// start; returns the one already there if called again.
InputSystem& install(Engine& engine);
} // namespace input

} // namespace engine
