#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// A hunter that catches the player: the dog or the zombie-like enemy. For now what the interaction hub and
// the reward dispatch reach; the hunt itself (start-up, frame update, attack, tries screen) comes with the
// hunters.
class DogAttack : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_1;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_2;
    std::vector<engine::Handle<engine::GameObject>> replaceFindObjsChap2_3;
    engine::Handle<engine::GameObject> tryScreenGui;
    // Activation range between the player and the hunter; -1 means never active.
    static inline int ActivationDistance = 0;
    // Pending-reward flag: 1 while another chance waits for a completed video.
    static inline int counterGet2ndChnce = 0;
    // Tries left, in whole numbers.
    static inline float tryLeftCounter = 0.0f;

    // Shows the tries screen, or reloads the scene with no tries left. Built with the hunters.
    void CheckIfTries();
    // Virtual so that a test can watch when the dispatch grants.
    virtual void ReversGameAtJial();
};

} // namespace game
