#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

// The head-up display of play: the play screen with the joystick and the look area, the pause, clear and
// cleared-objective screens, the countdown of the tries screen, and the torch with its battery gauge. Its
// operations are the HUD's buttons: pause, resume, restart, back to the menu, the clear screen, and the
// offer to recharge an empty torch battery with a rewarded video.
//
// Where its operations are:
//   GamePlay.cpp          the hooks, the countdown, the class table
//   GamePlay_Screens.cpp  pause, resume, restart, the menu and the clear screen, and their scheduled calls
//   GamePlay_Battery.cpp  the torch models, the battery's drain and its recharge by video
class GamePlay : public engine::Behaviour {
public:
    // Values of Paused.
    static constexpr int kPause = 0;
    static constexpr int kResume = 1;
    static constexpr int kRestart = 2;
    static constexpr int kBackToMenu = 3;
    static constexpr int kClearScreen = 4;
    static constexpr int kTorchCount = 5;
    static constexpr float kCountDownStart = 9.0f;
    // From 9 the countdown reaches 0 after 15 seconds.
    static constexpr float kCountDownPerSecond = 0.6f;
    // A full battery lasts 500 seconds of game time.
    static constexpr float kBatteryDrainPerSecond = 0.002f;
    static constexpr float kFreezeDelaySeconds = 2.5f;
    static constexpr float kBackToMenuDelaySeconds = 3.0f;
    static constexpr float kTouchDelaySeconds = 1.0f;

    // The pause screen.
    engine::Handle<engine::GameObject> Pause;
    // The clear screen.
    engine::Handle<engine::GameObject> Clear;
    // The cleared-objective screen.
    engine::Handle<engine::GameObject> objectveClear;
    engine::Handle<engine::GameObject> PlayScreen;
    // The touch look area of the play screen.
    engine::Handle<engine::GameObject> Touch;
    engine::Handle<engine::GameObject> Diss;
    // The torch holder: its children are the five torch models, child 0 of each its light. Its animation
    // player holds "Torch_ON_OFF".
    engine::Handle<engine::GameObject> lightSelected;
    // The offer of a rewarded video for a new battery, shown while the battery is empty.
    engine::Handle<engine::GameObject> vidBtn4BetLif;
    // The battery gauge: its fill amount is the battery level.
    engine::Handle<engine::Image> litLifFill;
    // Build index of the scene, to restart it.
    static inline int my_Scene = 0;
    // 1 until the clear screen has recorded the level and shown its advertisement.
    static inline int CallClear = 0;
    static inline int CallFail = 0;
    // 1 while the tries screen's countdown runs.
    static inline int counDownCntroler = 0;
    // 1 while the torch is on and its battery drains.
    static inline int lightLifeCntroler = 0;
    // Pending-reward flag: 1 while a battery refill waits for a completed video.
    static inline int counterBatteryLife = 0;
    // The joystick's parts, each with a UI image.
    std::vector<engine::Handle<engine::GameObject>> JoyStick;
    static inline float countDown = 0.0f;
    engine::Handle<engine::Text> countDownText;

    void Start() override;
    void Update() override;

    // Screens; Value is one of the k* values above.
    void Paused(int Value);
    void ClearCall();
    // Reached through scheduled calls.
    void timecontrols();
    void BTM();
    void TouchOn();

    // The battery video.
    void CallRewarVideoBatteryCharge();
    // Virtual so that a test can watch when the dispatch grants.
    virtual void WatchVideoToGetFreeBatteryLife();

private:
    void runCountDown();
    void showSelectedTorch();
    void drainBattery();
    void setJoystickImages(bool enabled);
    void setDiscShown(bool shown);
    // The selected torch's light, or null for a selection without a model.
    engine::GameObject* selectedLight() const;
};

} // namespace game
