#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"
#include "interaction/ClickSound.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/SceneElements.h"

namespace game {
namespace {

// The ad controller survives scene loads, so it is looked up when it is needed; null when there is none.
GoogleAdMobController* adController(engine::SceneManager& scenes) {
    return GoogleAdMobController::Instance(scenes);
}

void showInterstitialAndBanner(engine::SceneManager& scenes) {
    if (auto* ads = adController(scenes)) {
        ads->ShowInterstitialAd_GoogleAdPriority();
        ads->ShowRecBanner();
    }
}

} // namespace

void GamePlay::Paused(int Value) {
    playClick(scenes());
    switch (Value) {
    case kPause:
        // The pause screen is up at once; the game itself freezes a moment later.
        invoke(&GamePlay::timecontrols, kFreezeDelaySeconds);
        scene_elements::setActive(Pause, true);
        scene_elements::setActive(PlayScreen, false);
        setDiscShown(false);
        setJoystickImages(false);
        showInterstitialAndBanner(scenes());
        break;
    case kResume:
        // A freeze still pending from a pause moments ago would stop the game under a live play screen.
        cancelInvoke(&GamePlay::timecontrols);
        time().setTimeScale(1.0f);
        setDiscShown(true);
        scene_elements::setActive(Pause, false);
        scene_elements::setActive(Clear, false);
        scene_elements::setActive(PlayScreen, true);
        scene_elements::setActive(Touch, true);
        setJoystickImages(true);
        if (auto* ads = adController(scenes())) ads->HideRecBannerAd();
        break;
    case kRestart:
        scenes().loadScene(my_Scene);
        break;
    case kBackToMenu:
        // The way to the menu waits in game time, which a freeze still pending from the pause would stop.
        cancelInvoke(&GamePlay::timecontrols);
        time().setTimeScale(1.0f);
        FadeManager::fadeIn = 1;
        invoke(&GamePlay::BTM, kBackToMenuDelaySeconds);
        if (auto* ads = adController(scenes())) ads->ShowRewardedAd_GoogleAdPriority();
        break;
    case kClearScreen:
        scene_elements::setActive(Clear, true);
        scene_elements::setActive(PlayScreen, false);
        setDiscShown(false);
        setJoystickImages(false);
        break;
    default:
        break;
    }
}

void GamePlay::timecontrols() {
    time().setTimeScale(0.0f);
}

void GamePlay::BTM() {
    scenes().loadScene("Menu");
}

void GamePlay::TouchOn() {
    scene_elements::setActive(Touch, true);
}

// The level is recorded and the advertisement shown once per scene; later calls only show the screen.
void GamePlay::ClearCall() {
    scene_elements::setActive(Clear, true);
    if (CallClear != 1) return;
    prefs().setInt(keys::kLock, scenes().activeBuildIndex());
    CallClear = 0;
    showInterstitialAndBanner(scenes());
}

void GamePlay::setDiscShown(bool shown) {
    if (auto* events = scenes().find<Events_Scripts>()) scene_elements::setActive(events->discOuter, shown);
}

} // namespace game
