#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// Chapter 2's sleeping-enemy room. For now what the interaction hub reaches; the room itself comes with the
// enemy rooms.
class EnmyRoomSilence : public engine::Behaviour {
public:
    // The sleepers by "EnemySelection" (1 to 3).
    std::vector<engine::Handle<engine::GameObject>> enmySnorings;
    engine::Handle<engine::GameObject> jail2Door;
    // 1 while the player is inside the room's volume: a hit then wakes the sleeper.
    static inline int enmyAwknConter = 0;

    // Built with the enemy rooms.
    void EnemyAwaken();
    void EnmyReplacementChap2();
};

} // namespace game
