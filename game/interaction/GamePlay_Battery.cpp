#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"
#include "interaction/ClickSound.h"
#include "interaction/Events_Scripts.h"
#include "interaction/GamePlay.h"
#include "interaction/SceneElements.h"

namespace game {

void GamePlay::showSelectedTorch() {
    if (!lightSelected) return;
    const int selected = prefs().getInt(keys::kLights);
    for (int torch = 0; torch < kTorchCount; ++torch)
        if (engine::Transform* model = lightSelected->transform().child(std::size_t(torch)))
            model->gameObject().setActive(torch == selected);
}

engine::GameObject* GamePlay::selectedLight() const {
    const int selected = prefs().getInt(keys::kLights);
    if (!lightSelected || selected < 0 || selected >= kTorchCount) return nullptr;
    const engine::Transform* model = lightSelected->transform().child(std::size_t(selected));
    const engine::Transform* light = model ? model->child(0) : nullptr;
    return light ? &light->gameObject() : nullptr;
}

// The battery is not clamped: left on, an empty torch keeps draining below 0. While the torch is off nothing
// here is touched, so an empty battery's video offer stays up.
void GamePlay::drainBattery() {
    if (lightLifeCntroler != 1) return;
    const std::string key = keys::lightLife(prefs().getInt(keys::kLights));
    prefs().setFloat(key, prefs().getFloat(key) - kBatteryDrainPerSecond * time().deltaTime());
    const float level = prefs().getFloat(key);
    if (litLifFill) litLifFill->setFillAmount(level);
    const bool empty = level <= 0.0f;
    scene_elements::setActive(selectedLight(), !empty);
    scene_elements::setActive(vidBtn4BetLif, empty);
}

void GamePlay::CallRewarVideoBatteryCharge() {
    playClick(scenes());
    counterBatteryLife = 1;
    if (auto* ads = GoogleAdMobController::Instance(scenes())) ads->ShowRewardedAd_GoogleAdPriority();
}

// The refilled torch is switched on through the torch button, which also plays its clip.
void GamePlay::WatchVideoToGetFreeBatteryLife() {
    prefs().setFloat(keys::lightLife(prefs().getInt(keys::kLights)), 1.0f);
    Events_Scripts::torchOnOff = 0;
    if (auto* events = scenes().find<Events_Scripts>()) events->OnclickTorchTurn_ONOFF();
}

} // namespace game
