#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// Chapter 2's completion point. For now the arming distance the baby-seen cinematic sets; the completion
// itself comes with the chapter scripts.
class GameComplete : public engine::Behaviour {
public:
    // Arming distance: -1 disarmed, 2 once armed.
    static inline int finalDist = 0;
};

} // namespace game
