#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A press, move or release of the mouse (pointer kMousePointer) or of a finger (its id), in screen pixels.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    static constexpr int kMousePointer = -1;

    int pointer = kMousePointer;
    Phase phase = Phase::Down;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f}; // moves only
};

// What the player did in one frame, whatever the device: the move axes (-1..1, x to the right, y forward,
// at most 1 long), the look drag of devices other than fingers (pixels, x to the right, y up), the pointer
// events in the order they came, and the actions whose key went down.
struct InputState {
    glm::vec2 move{0.0f};
    glm::vec2 look{0.0f};
    std::vector<PointerEvent> pointers;
    std::vector<std::string> pressed;

    bool wasPressed(std::string_view action) const {
        return std::find(pressed.begin(), pressed.end(), action) != pressed.end();
    }
};

} // namespace engine
