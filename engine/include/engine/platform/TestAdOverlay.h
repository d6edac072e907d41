#pragma once

#include "engine/render/gl/RenderFrame.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

namespace engine::ads {
class TestAdScreen;
}

namespace engine::platform {

// The test ad networks' screen over the game: banners as strips at their anchor, the medium rectangle as a
// box, and a full-screen ad with its countdown, close and skip buttons, which take every tap while it is up.
// Laid out in density-independent pixels on a 720-unit-tall screen, as the canvases are.
class TestAdOverlay {
public:
    // Window units, where the main loop sends taps.
    struct Buttons {
        UiRect close;
        UiRect skip;
    };
    static Buttons buttons(glm::vec2 windowSize);

    // Adds the ad screen above the scene's UI in `frame`. `windowSize` is the size pointers work in,
    // `drawableSize` the pixels drawn.
    static void draw(const ads::TestAdScreen& screen, glm::vec2 windowSize, glm::ivec2 drawableSize,
                     render::RenderFrame& frame);
};

} // namespace engine::platform
