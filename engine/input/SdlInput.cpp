/*
 * Translates SDL events into InputMapper calls, one event at a time. Keyboard keys and gamepad
 * buttons both go through handleKey under text names, so a binding can name either. The left mouse
 * button and fingers become pointer events in window coordinates, and stick motion arrives as axis
 * values of about -1 to 1. Nothing is remembered here; held keys and stick positions live in the
 * mapper.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/InputMapper.h"

#include <SDL.h>
#include <string>

namespace engine {
namespace {

// SDL axes run from -32768 to 32767, so full deflection gives 1 one way and a hair beyond -1 the
// other.
float axisValue(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    return float(SDL_GameControllerGetAxis(controller, axis)) / 32767.0f;
}

// An event reports a single axis but handleAxis wants a stick's x and y together, so both sticks
// are read afresh. A controller that is no longer open is skipped.
void handleControllerAxes(InputMapper& mapper, SDL_JoystickID which) {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(which);
    if (!controller) return;
    mapper.handleAxis(Stick::Left, axisValue(controller, SDL_CONTROLLER_AXIS_LEFTX),
                      axisValue(controller, SDL_CONTROLLER_AXIS_LEFTY));
    mapper.handleAxis(Stick::Right, axisValue(controller, SDL_CONTROLLER_AXIS_RIGHTX),
                      axisValue(controller, SDL_CONTROLLER_AXIS_RIGHTY));
}

// The prefix keeps button "a" apart from the keyboard's A: it becomes "Gamepad a", which handleKey
// lowers to "gamepad a".
std::string buttonName(Uint8 button) {
    const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button));
    return std::string("Gamepad ") + (name ? name : "?");
}

// SDL reports fingers as fractions of the window: x 0.25 at width 800 becomes 200.
glm::vec2 fingerPoint(const SDL_TouchFingerEvent& finger, int width, int height) {
    return {finger.x * float(width), finger.y * float(height)};
}

} // namespace

void handleSdlEvent(InputMapper& mapper, const SDL_Event& event, int windowWidth, int windowHeight) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat)
            mapper.handleKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        // Touches also arrive as synthetic mouse events; they come in as fingers below.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        mapper.handleMouseMotion({float(event.motion.x), float(event.motion.y)},
                                 {float(event.motion.xrel), float(event.motion.yrel)},
                                 (event.motion.state & SDL_BUTTON_LMASK) != 0);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A touch's synthetic mouse press would otherwise count as a second press beside the
        // finger's own.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        mapper.handleMouseButton({float(event.button.x), float(event.button.y)},
                                 event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        handleControllerAxes(mapper, event.caxis.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        mapper.handleKey(buttonName(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_FINGERDOWN:
        mapper.handleTouch(int(event.tfinger.fingerId), TouchPhase::Began,
                           fingerPoint(event.tfinger, windowWidth, windowHeight));
        break;
    case SDL_FINGERMOTION:
        mapper.handleTouch(int(event.tfinger.fingerId), TouchPhase::Moved,
                           fingerPoint(event.tfinger, windowWidth, windowHeight));
        break;
    case SDL_FINGERUP:
        mapper.handleTouch(int(event.tfinger.fingerId), TouchPhase::Ended,
                           fingerPoint(event.tfinger, windowWidth, windowHeight));
        break;
    default:
        break;
    }
}

} // namespace engine
