#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// A hunter that catches the player. For now only what the reward dispatch reaches: the pending-reward flag
// of the video for another chance and the jail reversal it grants.
class DogAttack : public engine::Behaviour {
public:
    // Pending-reward flag: 1 while another chance waits for a completed video.
    static inline int counterGet2ndChnce = 0;

    // Virtual so that a test can watch when the dispatch grants.
    virtual void ReversGameAtJial();
};

} // namespace game
