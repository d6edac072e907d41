/*
 * Turns the two request flags into a screen fade. Each frame Update takes the flags, moves
 * transition by the frame's share of duration and writes the matching colour to the image.
 */
#include "interaction/FadeManager.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace game {

void FadeManager::Awake() {
    instance = this;
}

void FadeManager::Start() {
    // The flags are static, so a fade to black left over from the last scene is dropped here.
    fadeIn = 0;
    fadeOut = 1;
}

glm::vec4 FadeManager::colorAt(float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // Halfway, at 0.5, every channel is 0.5: mid grey at half opacity.
    return kClear + (kBlack - kClear) * t;
}

void FadeManager::Fade(bool showing, float seconds) {
    isInTransition = true;
    isShowing = showing;
    duration = seconds;
    transition = showing ? 0.0f : 1.0f;
}

// Both requests of one frame are taken, the fade to black first, so the fade back wins.
void FadeManager::takeRequests() {
    if (fadeIn == 1) {
        fadeIn = 0;
        Fade(true, kFadeInSeconds);
    }
    if (fadeOut == 1) {
        fadeOut = 0;
        Fade(false, kFadeOutSeconds);
    }
}

void FadeManager::Update() {
    takeRequests();
    if (!isInTransition) return;
    // In a 3-second fade a frame of 0.03 seconds moves transition by 0.01.
    const float step = time().deltaTime() / duration;
    transition += isShowing ? step : -step;
    if (fadeImage) fadeImage->color = colorAt(transition);
    // Tested after the colour is written, so the end colour reaches the image; colorAt clamps the
    // overshoot of the last step.
    if (transition < 0.0f || transition > 1.0f) isInTransition = false;
}

namespace {
const engine::ClassTable<FadeManager> fadeTable("FadeManager", [](auto& t) {
    t.classField("instance", &FadeManager::instance);
    t.field("fadeImage", &FadeManager::fadeImage);
    t.field("isInTransition", &FadeManager::isInTransition);
    t.field("isShowing", &FadeManager::isShowing);
    t.field("transition", &FadeManager::transition);
    t.field("duration", &FadeManager::duration);
    t.classField("fadeIn", &FadeManager::fadeIn);
    t.classField("fadeOut", &FadeManager::fadeOut);
    t.method("Fade", &FadeManager::Fade);
});
} // namespace

} // namespace game
