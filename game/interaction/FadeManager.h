#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace game {

// The scene's screen fade. Other classes never call it: they raise one of its two request flags, which it
// takes in its next frame. For now only the fields others reach: the image the window draws above everything
// and the two flags.
class FadeManager : public engine::Behaviour {
public:
    // The full-screen image whose colour is faded.
    engine::Handle<engine::Image> fadeImage;
    // Requests: 1 asks for a fade to black (fadeIn) or back from black (fadeOut).
    static inline int fadeIn = 0;
    static inline int fadeOut = 0;
};

} // namespace game
