#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// The gameplay HUD. For now only what the reward dispatch reaches: the torch-battery video's pending-reward
// flag and its grant.
class GamePlay : public engine::Behaviour {
public:
    // Pending-reward flag: 1 while a battery refill waits for a completed video.
    static inline int counterBatteryLife = 0;

    // Virtual so that a test can watch when the dispatch grants.
    virtual void WatchVideoToGetFreeBatteryLife();
};

} // namespace game
