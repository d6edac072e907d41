#include "ads/ZelkaRewarded.h"

#include "ads/GoogleAdMobController.h"
#include "ads/SecondaryPlacement.h"
#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"
#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"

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

void ZelkaRewarded::Awake() {
    if (auto placement = SecondaryPlacement::forPlatform("Rewarded_Android", "Rewarded_iOS"))
        _adUnitId = *placement;
}

void ZelkaRewarded::LoadAd() {
    engine::Log::info("Loading Ad: " + _adUnitId);
    load();
}

void ZelkaRewarded::load() {
    if (engine::ads::AdNetworks::running())
        engine::ads::AdNetworks::current().secondary().load(_adUnitId, *this);
}

void ZelkaRewarded::ShowAd() {
    if (engine::ads::AdNetworks::running())
        engine::ads::AdNetworks::current().secondary().show(_adUnitId, *this);
}

void ZelkaRewarded::onAdLoaded(const std::string& placementId) {
    engine::Log::info("Ad Loaded: " + placementId);
}

void ZelkaRewarded::onAdFailedToLoad(const std::string& placementId, engine::ads::SecondaryLoadError error,
                                     const std::string& message) {
    engine::Log::info("Error loading Ad Unit " + placementId + ": " +
                      std::string(engine::ads::errorName(error)) + " - " + message);
}

void ZelkaRewarded::onShowStart(const std::string&) {
    LoadAd();
}

void ZelkaRewarded::onShowClick(const std::string&) {
    LoadAd();
}

void ZelkaRewarded::onShowComplete(const std::string& placementId,
                                   engine::ads::SecondaryShowCompletionState state) {
    if (placementId != _adUnitId || state != engine::ads::SecondaryShowCompletionState::Completed) return;
    engine::Log::info("Zelka Ads Rewarded Ad Completed");
    if (auto* controller = engine::Engine::current().scenes().find<GoogleAdMobController>())
        controller->GivenRewardZelka();
    load();
}

void ZelkaRewarded::onShowFailure(const std::string& placementId, engine::ads::SecondaryShowError error,
                                  const std::string& message) {
    engine::Log::info("Error showing Ad Unit " + placementId + ": " +
                      std::string(engine::ads::errorName(error)) + " - " + message);
}

} // namespace game
