/*
 * Plays a rewarded video and turns a completed one into a reward. New loads are requested when a
 * show starts, when it is clicked and after a completed show, while the reward goes out from
 * onShowComplete alone, through the scene's GoogleAdMobController.
 */
#include "ads/ZelkaRewarded.h"

#include "ads/GoogleAdMobController.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/world/SceneManager.h"

namespace game {

namespace {
const engine::ClassTable<ZelkaRewarded> rewardedTable("ZelkaRewarded", [](auto& t) {
    t.field("_androidAdUnitId", &ZelkaRewarded::_androidAdUnitId);
    t.field("_iOSAdUnitId", &ZelkaRewarded::_iOSAdUnitId);
    t.field("_adUnitId", &ZelkaRewarded::_adUnitId);
    t.method("LoadAd", &ZelkaRewarded::LoadAd);
    t.method("ShowAd", &ZelkaRewarded::ShowAd);
});
} // namespace

ZelkaRewarded::ZelkaRewarded() : SecondaryPlacement("Rewarded_Android", "Rewarded_iOS") {}

void ZelkaRewarded::ShowAd() {
    show();
}

void ZelkaRewarded::onAdLoaded(const std::string& placementId) {
    engine::Log::info("Ad Loaded: " + placementId);
}

void ZelkaRewarded::onShowStart(const std::string&) {
    LoadAd();
}

void ZelkaRewarded::onShowClick(const std::string&) {
    LoadAd();
}

// A skipped video grants nothing and is not reloaded.
void ZelkaRewarded::onShowComplete(const std::string& placementId,
                                   engine::ads::SecondaryShowCompletionState state) {
    // Both tests must pass: the placement has to be this object's own unit and the state has to be
    // Completed.
    if (placementId != _adUnitId || state != engine::ads::SecondaryShowCompletionState::Completed) return;
    engine::Log::info("Zelka Ads Rewarded Ad Completed");
    // Without a controller in the scene no reward is given, but the load below still runs.
    if (auto* controller = scenes().find<GoogleAdMobController>()) controller->GivenRewardZelka();
    load();
}

} // namespace game
