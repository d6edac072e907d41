#pragma once

#include "engine/input/InputBindings.h"
#include "engine/input/InputState.h"

#include <glm/glm.hpp>
#include <set>
#include <string>
#include <string_view>

namespace engine {

enum class Stick { Left, Right };
enum class TouchPhase { Began, Moved, Ended };

// Collects the events of every device between two frames and hands them over as one InputState. Keys move
// by their bound actions, the left stick moves, the right stick looks, the mouse presses like a finger and
// looks while held; the console holds a move and adds look drags of its own. Nothing here knows SDL: the
// window's event adapter calls these.
class InputMapper {
public:
    explicit InputMapper(InputBindings bindings = InputBindings::defaults());

    InputBindings& bindings() { return bindings_; }
    const InputBindings& bindings() const { return bindings_; }

    void handleKey(std::string_view keyName, bool down);
    void handleMouseMotion(glm::vec2 position, glm::vec2 delta, bool buttonHeld);
    void handleMouseButton(glm::vec2 position, bool down);
    // Stick axes as devices give them: -1..1, y down.
    void handleAxis(Stick stick, float x, float y);
    void handleTouch(int finger, TouchPhase phase, glm::vec2 position);

    // The console's hand: a held move (-1..1, y forward), a one-frame look drag (pixels, y up), a release.
    void setHeldMove(glm::vec2 move) { heldMove_ = move; }
    void addLook(glm::vec2 drag) { pending_.look += drag; }
    void release();

    // This frame's input; pointer events, look drags and presses are handed over once.
    InputState takeFrame(float unscaledDeltaTime);

private:
    glm::vec2 keyMove() const;

    InputBindings bindings_;
    std::set<std::string> heldKeys_; // lower-case names
    glm::vec2 leftStick_{0.0f};
    glm::vec2 rightStick_{0.0f};
    glm::vec2 heldMove_{0.0f};
    bool mouseHeld_ = false;
    InputState pending_;
};

} // namespace engine
