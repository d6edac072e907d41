#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// The dog yard's volume. For now the switches the key-and-door chain sets; the volume itself comes with the
// enemy rooms.
class dogAreaAmb : public engine::Behaviour {
public:
    // 1: the baby cries while the player is in the area.
    static inline int babyCryConter = 0;
    // 1: the dog's activation range is held at 3 while the player is in the area.
    static inline int reduceActDist4dog = 0;
    // 1: leaving the area deactivates the hunters.
    static inline int exitActiveDisCntrlr = 0;
};

} // namespace game
