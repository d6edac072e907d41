#pragma once

#include <string>

namespace engine {

class Engine;
class GameObject;

// What the console's input commands do, as a player's hands would.
namespace input_commands {

// Presses the button on the object as a click would: false with `error` when the object has no button or
// the button is inactive, disabled or not interactable.
bool tap(GameObject& buttonObject, std::string& error);
// Holds the joystick at (x, y), each -1..1 (y forward), until release().
void setMove(Engine& engine, float x, float y);
// The largest look drag one command gives, in pixels: many turns of the view at any sensitivity, and far from
// the drags whose sum over a frame leaves the range of a float.
inline constexpr float kMaxLookDrag = 100000.0f;
// One frame's look drag, in pixels (x right, y up), taken by the next frame.
void setLook(Engine& engine, float dx, float dy);
// Lets go of the held move and any look not yet taken.
void release(Engine& engine);

} // namespace input_commands
} // namespace engine
