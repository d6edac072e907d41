/*
 * Gives an interstitial its public face by forwarding to a shared FullScreenAdCore, which does the
 * loading, showing and event raising.
 */
#include "engine/ads/InterstitialAd.h"

#include "ads/FullScreenAdCore.h"

namespace engine::ads {

InterstitialAd::InterstitialAd(PrimaryAdNetwork& network, std::string adUnitId)
    : core_(std::make_shared<FullScreenAdCore>(network, std::move(adUnitId), FullScreenKind::Interstitial)) {}

// Pending network work may keep the core alive, so it is marked destroyed here and its later
// events are dropped.
InterstitialAd::~InterstitialAd() { core_->destroy(); }

void InterstitialAd::loadAd(const AdRequest&) { core_->load(); }
// Goes back to false as soon as show() uses the load, not when the ad closes.
bool InterstitialAd::isLoaded() const { return core_->loaded; }
// No reward callback: the core grants rewards to the other two kinds.
void InterstitialAd::show() { core_->show({}); }
void InterstitialAd::destroy() { core_->destroy(); }
bool InterstitialAd::isDestroyed() const { return core_->destroyed; }
const std::string& InterstitialAd::adUnitId() const { return core_->adUnitId; }

AdEvent<>& InterstitialAd::onAdLoaded() { return core_->loadedEvent; }
AdEvent<AdError>& InterstitialAd::onAdFailedToLoad() { return core_->failedToLoad; }
AdEvent<>& InterstitialAd::onAdOpening() { return core_->opened; }
AdEvent<AdError>& InterstitialAd::onAdFailedToShow() { return core_->failedToShow; }
AdEvent<>& InterstitialAd::onAdClosed() { return core_->closed; }

} // namespace engine::ads
