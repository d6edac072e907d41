#pragma once

#include "engine/render/gl/RenderFrame.h"

#include <glm/glm.hpp>

#include <string>

namespace engine::platform {

// A save that fails is told to the player once, on screen: a strip across the top for a few seconds from the
// moment the store reports a problem (a full disk, a read-only or locked file). It shows again only after
// saving has worked in between; the log and the console say the rest.
class SaveProblemNotice {
public:
    static constexpr float kShownSeconds = 8.0f;

    // `problem` is the store's saveProblem(): empty while saving works.
    void update(const std::string& problem, float unscaledSeconds);
    bool shown() const { return secondsLeft_ > 0.0f; }
    // Adds the strip above the UI in `frame` while it is shown.
    void draw(glm::vec2 windowSize, glm::ivec2 drawableSize, render::RenderFrame& frame) const;

private:
    std::string problem_;
    float secondsLeft_ = 0.0f;
};

} // namespace engine::platform
