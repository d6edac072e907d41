/*
 * Shows a timed strip across the top of the screen while saving fails. update keeps the problem
 * text and the countdown, and draw turns them into a solid strip and a text item in drawable
 * pixels.
 */
#include "engine/platform/SaveProblemNotice.h"

namespace engine::platform {

namespace {

constexpr float kReferenceHeight = 720.0f;
constexpr glm::vec4 kStrip{0.35f, 0.05f, 0.04f, 0.9f};
constexpr glm::vec4 kInk{0.98f, 0.93f, 0.88f, 1.0f};

} // namespace

void SaveProblemNotice::update(const std::string& problem, float unscaledSeconds) {
    if (problem.empty()) {
        problem_.clear();
        secondsLeft_ = 0.0f;
        return;
    }
    // The countdown starts only when a problem follows none; a changed text does not restart it.
    if (problem_.empty()) secondsLeft_ = kShownSeconds;
    else secondsLeft_ -= unscaledSeconds;
    problem_ = problem;
}

void SaveProblemNotice::draw(glm::vec2 windowSize, glm::ivec2 drawableSize, render::RenderFrame& frame) const {
    if (!shown()) return;
    const float pixelsPerUnit = windowSize.x > 0.0f ? float(drawableSize.x) / windowSize.x : 1.0f;
    // A 720-high window with twice as many drawable pixels gives a unit of 2, so a strip 128
    // pixels tall.
    const float unit = windowSize.y / kReferenceHeight * pixelsPerUnit;
    const glm::vec2 min(0.0f), max(windowSize.x * pixelsPerUnit, 64.0f * unit);
    frame.ui.items.push_back(render::UiImage::solid(min, max, kStrip));
    frame.ui.items.push_back(render::UiText{"Your progress is not being saved (" + problem_ +
                                                "). The game keeps it and tries again.",
                                            min + glm::vec2(16.0f * unit, 0.0f), max - glm::vec2(16.0f * unit, 0.0f),
                                            18.0f * unit, kInk, render::TextAlign::Center, render::TextAlign::Center});
}

} // namespace engine::platform
