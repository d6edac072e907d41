/*
 * Sets up the HUD when the scene starts, then on each frame advances the tries screen's countdown
 * and the battery's drain. Static flags steer both: counDownCntroler runs the countdown and
 * lightLifeCntroler the drain. Start gives them their opening values, and a finished countdown
 * leaves through Paused.
 */
#include "interaction/GamePlay.h"

#include "ads/GoogleAdMobController.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"
#include "interaction/SceneElements.h"

#include <cmath>
#include <string>

namespace game {

void GamePlay::Start() {
    counDownCntroler = 0;
    lightLifeCntroler = 1;
    countDown = kCountDownStart;
    // A scene may be entered with time still stopped; at scale 0 the countdown and other work
    // measured in game time would stand still.
    time().setTimeScale(1.0f);
    CallClear = 1;
    CallFail = 1;
    invoke(&GamePlay::TouchOn, kTouchDelaySeconds);
    // The play screen comes back when the intro ends or is skipped.
    scene_elements::setActive(PlayScreen, false);
    setJoystickImages(false);
    scene_elements::setActive(Touch, false);
    my_Scene = scenes().activeBuildIndex();
    showSelectedTorch();
    if (auto* ads = GoogleAdMobController::Instance(scenes())) ads->HideRecBannerAd();
}

void GamePlay::Update() {
    runCountDown();
    drainBattery();
}

// When the tries screen's time is up the player goes back to the menu.
void GamePlay::runCountDown() {
    if (counDownCntroler != 1) return;
    countDown -= kCountDownPerSecond * time().deltaTime();
    // Rounds to the nearest whole number: after 5 seconds 9 - 0.6 * 5 shows 6. Below 0.5 it
    // already reads 0, about 0.8 seconds before the time is up.
    if (countDownText) countDownText->text = std::to_string(std::lround(countDown));
    if (countDown > 0.0f) return;
    // Stops the countdown before leaving, so the next frame does not ask for the menu again.
    counDownCntroler = 0;
    Paused(kBackToMenu);
}

// Switches only the images, so the joystick's objects keep their active state; a part without an
// image is passed over.
void GamePlay::setJoystickImages(bool enabled) {
    for (const auto& part : JoyStick)
        if (auto* image = scene_elements::component<engine::Image>(part)) image->setEnabled(enabled);
}

namespace {
const engine::ClassTable<GamePlay> gamePlayTable("GamePlay", [](auto& t) {
    t.field("Pause", &GamePlay::Pause);
    t.field("Clear", &GamePlay::Clear);
    t.field("objectveClear", &GamePlay::objectveClear);
    t.field("PlayScreen", &GamePlay::PlayScreen);
    t.field("Touch", &GamePlay::Touch);
    t.field("Diss", &GamePlay::Diss);
    t.field("lightSelected", &GamePlay::lightSelected);
    t.field("vidBtn4BetLif", &GamePlay::vidBtn4BetLif);
    t.field("litLifFill", &GamePlay::litLifFill);
    t.classField("my_Scene", &GamePlay::my_Scene);
    t.classField("CallClear", &GamePlay::CallClear);
    t.classField("CallFail", &GamePlay::CallFail);
    t.classField("counDownCntroler", &GamePlay::counDownCntroler);
    t.classField("lightLifeCntroler", &GamePlay::lightLifeCntroler);
    t.classField("counterBatteryLife", &GamePlay::counterBatteryLife);
    t.field("JoyStick", &GamePlay::JoyStick);
    t.classField("countDown", &GamePlay::countDown);
    t.field("countDownText", &GamePlay::countDownText);

    t.method("Paused", &GamePlay::Paused);
    t.method("timecontrols", &GamePlay::timecontrols);
    t.method("BTM", &GamePlay::BTM);
    t.method("TouchOn", &GamePlay::TouchOn);
    t.method("ClearCall", &GamePlay::ClearCall);
    // A pointer to a virtual method still dispatches, so a subclass's override runs when this is
    // called through it.
    t.method("WatchVideoToGetFreeBatteryLife", &GamePlay::WatchVideoToGetFreeBatteryLife);
    t.method("CallRewarVideoBatteryCharge", &GamePlay::CallRewarVideoBatteryCharge);
});
} // namespace

} // namespace game
