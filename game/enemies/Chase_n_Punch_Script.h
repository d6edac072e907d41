#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// Chapter 1's chase-and-punch cut-scene at the first door. For now what the capture sequence reaches; the
// cut-scene's motion comes with the enemy rooms.
class Chase_n_Punch_Script : public engine::Behaviour {
public:
    // The running enemy of each variant (elements 1 to 3).
    std::vector<engine::Handle<engine::GameObject>> enemyRunners;

    // Built with the enemy rooms.
    void Enable_CameraLerp();
};

} // namespace game
