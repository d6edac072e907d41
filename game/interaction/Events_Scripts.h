#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// The chapter scene's event panels and objective disc. For now only what the level set-up reaches: the
// panels, the disc and the chapter-1 jail distance.
class Events_Scripts : public engine::Behaviour {
public:
    // Objective and message panels by index.
    std::vector<engine::Handle<engine::GameObject>> Discriptions;
    // The disc with its buttons.
    engine::Handle<engine::GameObject> discOuter;
    // Reaching the jail point within this distance completes the chapter; -1 never does.
    static inline float jailCounter = 0.0f;
};

} // namespace game
