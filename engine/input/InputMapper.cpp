/*
 * Turns key, mouse, stick and touch events into one InputState per frame. The handle methods run
 * as events arrive: presses and pointer events queue in pending_, while held keys, stick positions
 * and the held move persist. takeFrame hands out the queue, empties it and folds the persistent
 * state into move and look, so a press appears in one frame and a held key in each frame until it
 * is let go.
 */
#include "engine/input/InputMapper.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Sticks rest a little off centre.
constexpr float kStickDeadZone = 0.2f;

// The cut applies to the length of both axes together and the rest is not rescaled: (0.15, 0.15)
// has length 0.21 and passes unchanged.
glm::vec2 withoutDeadZone(glm::vec2 axes) {
    return glm::length(axes) < kStickDeadZone ? glm::vec2(0.0f) : axes;
}

// Only vectors longer than 1 shrink: (1, 1) becomes about (0.71, 0.71), while a half-pushed stick
// keeps its lower speed.
glm::vec2 clampLength(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

InputMapper::InputMapper(InputBindings bindings) : bindings_(std::move(bindings)) {}

void InputMapper::handleKey(std::string_view keyName, bool down) {
    const std::string key = lowerCase(keyName);
    if (!down) {
        heldKeys_.erase(key);
        return;
    }
    // Auto-repeat sends more downs while the key is held; only the first one presses.
    if (!heldKeys_.insert(key).second) return;
    const std::string_view action = bindings_.actionOf(key);
    // Two keys bound to the same action within one frame count as one press.
    if (!action.empty() && !pending_.wasPressed(action)) pending_.pressed.emplace_back(action);
}

void InputMapper::handleMouseMotion(glm::vec2 position, glm::vec2 delta, bool buttonHeld) {
    // A drag whose press handleMouseButton did not record queues nothing.
    if (buttonHeld && mouseHeld_)
        pending_.pointers.push_back(
            {PointerEvent::kMousePointer, PointerEvent::Phase::Move, position, delta});
}

void InputMapper::handleMouseButton(glm::vec2 position, bool down) {
    // Dropping repeats keeps mouse Down and Up events strictly alternating.
    if (down == mouseHeld_) return;
    mouseHeld_ = down;
    pending_.pointers.push_back({PointerEvent::kMousePointer,
                                 down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up,
                                 position,
                                 {}});
}

void InputMapper::handleAxis(Stick stick, float x, float y) {
    (stick == Stick::Left ? leftStick_ : rightStick_) = glm::vec2(x, y);
}

void InputMapper::handleTouch(int finger, TouchPhase phase, glm::vec2 position) {
    const PointerEvent::Phase mapped = phase == TouchPhase::Began   ? PointerEvent::Phase::Down
                                       : phase == TouchPhase::Moved ? PointerEvent::Phase::Move
                                                                    : PointerEvent::Phase::Up;
    pending_.pointers.push_back({finger, mapped, position, {}});
}

void InputMapper::release() {
    heldMove_ = glm::vec2(0.0f);
    pending_.look = glm::vec2(0.0f);
}

glm::vec2 InputMapper::keyMove() const {
    glm::vec2 move(0.0f);
    for (const std::string& key : heldKeys_) {
        const std::string_view action = bindings_.actionOf(key);
        if (action == actions::kForward)
            move.y += 1.0f;
        else if (action == actions::kBack)
            move.y -= 1.0f;
        else if (action == actions::kLeft)
            move.x -= 1.0f;
        else if (action == actions::kRight)
            move.x += 1.0f;
    }
    // Two held keys for the same direction add up to 2 and are cut back to 1.
    return glm::clamp(move, -1.0f, 1.0f);
}

InputState InputMapper::takeFrame(float unscaledDeltaTime) {
    InputState frame = std::move(pending_);
    // Moving leaves plain values such as look in place, so without this reset they would count
    // again next frame.
    pending_ = {};
    const glm::vec2 stick = withoutDeadZone(leftStick_);
    frame.move = clampLength(keyMove() + glm::vec2(stick.x, -stick.y) + heldMove_);
    const glm::vec2 look = withoutDeadZone(rightStick_);
    // Stick look is a speed and needs the frame time; look already pending is added as it is.
    frame.look +=
        bindings_.look.adjust(glm::vec2(look.x, -look.y) * bindings_.look.stickLookSpeed * unscaledDeltaTime);
    return frame;
}

} // namespace engine
