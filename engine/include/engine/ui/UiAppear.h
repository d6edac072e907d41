#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class UiSystem;

// Makes an element noticed as it comes on screen (a hand prompt, say): each time its object becomes active
// it grows from `fromScale` of its size to its full size over `duration` seconds, easing out. It counts
// real time, so it plays the same while the game is paused or slowed. The full size is the object's scale
// when the element woke; leaving the screen early puts it back at once.
class UiAppear final : public Component {
public:
    static constexpr float kDefaultFromScale = 0.6f;
    static constexpr float kDefaultDuration = 0.2f;

    float fromScale = kDefaultFromScale;
    float duration = kDefaultDuration;

    bool isPlaying() const { return playing_; }
    // One frame of the ease (the UI system calls it after LateUpdate with the frame's real time).
    void advance(float unscaledDeltaTime);

protected:
    void onAwake() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void showAt(float progress);
    void finish();

    glm::vec3 fullScale_{1.0f};
    float elapsed_ = 0.0f;
    bool playing_ = false;
    UiSystem* system_ = nullptr;
};

} // namespace engine
