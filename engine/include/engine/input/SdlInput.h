#pragma once

union SDL_Event;

namespace engine {

class InputMapper;

// Feeds one window event to the mapper: keys by SDL's key names, the mouse, the game controller's sticks
// and buttons (named "Gamepad A", "Gamepad Start", ...), and touch fingers in window pixels.
void handleSdlEvent(InputMapper& mapper, const SDL_Event& event, int windowWidth, int windowHeight);

} // namespace engine
