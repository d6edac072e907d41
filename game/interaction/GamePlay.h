#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// The gameplay HUD. For now only what the reward dispatch and the interaction hub reach: the screens the
// hub shows and hides, the torch-battery video's pending-reward flag and its grant.
class GamePlay : public engine::Behaviour {
public:
    // The cleared-objective screen.
    engine::Handle<engine::GameObject> objectveClear;
    engine::Handle<engine::GameObject> PlayScreen;
    // The touch look area of the play screen.
    engine::Handle<engine::GameObject> Touch;
    // The joystick's parts, each with a UI image.
    std::vector<engine::Handle<engine::GameObject>> JoyStick;
    // Pending-reward flag: 1 while a battery refill waits for a completed video.
    static inline int counterBatteryLife = 0;
    // Build index of the current scene, taken when the scene starts.
    static inline int my_Scene = 0;
    // 1 while the countdown of the tries screen runs.
    static inline int counDownCntroler = 0;
    // The tries screen's countdown value.
    static inline float countDown = 0.0f;

    // Virtual so that a test can watch when the dispatch grants.
    virtual void WatchVideoToGetFreeBatteryLife();
};

} // namespace game
