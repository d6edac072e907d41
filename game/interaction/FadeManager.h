#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

#include <glm/vec4.hpp>

namespace game {

// The scene's screen fade: a full-screen image faded to black and back. Other classes never call it: they
// raise one of its two request flags, which it takes in its next frame. Every scene starts with a fade from
// black. The fade runs on game time, so it stands still while the game is paused.
class FadeManager : public engine::Behaviour {
public:
    static constexpr float kFadeInSeconds = 1.25f;
    static constexpr float kFadeOutSeconds = 3.0f;
    // The image's colour at either end of the fade: clear white and opaque black.
    static constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

    // The scene's fade manager, set when it is created.
    static inline engine::Handle<FadeManager> instance;
    // The full-screen image whose colour is faded. It is drawn in its canvas's place, so the screens a story
    // shows while the picture is black (the tries screen, the chapter-complete messages) stay above it.
    engine::Handle<engine::Image> fadeImage;
    // A fade is running.
    bool isInTransition = false;
    // Direction: true fades toward black, false back to clear.
    bool isShowing = false;
    // Progress from 0 (clear) to 1 (black).
    float transition = 0.0f;
    // Length of the running fade in seconds.
    float duration = 0.0f;
    // Requests: 1 asks for a fade to black (fadeIn) or back from black (fadeOut).
    static inline int fadeIn = 0;
    static inline int fadeOut = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A fade of any length, toward black when `showing`, starting from its own end.
    void Fade(bool showing, float seconds);

    // The colour for a progress, values outside 0 to 1 counting as the nearer end.
    static glm::vec4 colorAt(float progress);

private:
    void takeRequests();
};

} // namespace game
