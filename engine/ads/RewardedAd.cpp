/*
 * Wraps a shared FullScreenAdCore of the rewarded kind, adding to the usual load, show and events
 * a reward for an ad watched to the end.
 */
#include "engine/ads/RewardedAd.h"

#include "ads/FullScreenAdCore.h"

namespace engine::ads {

RewardedAd::RewardedAd(PrimaryAdNetwork& network, std::string adUnitId)
    : core_(std::make_shared<FullScreenAdCore>(network, std::move(adUnitId), FullScreenKind::Rewarded)) {}

// The core may outlive this object in pending network work; the mark makes it drop its events.
RewardedAd::~RewardedAd() { core_->destroy(); }

void RewardedAd::loadAd(const AdRequest&) { core_->load(); }
bool RewardedAd::isLoaded() const { return core_->loaded; }
// onEarned runs just after the onUserEarnedReward() handlers and before the onAdClosed() ones; it
// may be empty.
void RewardedAd::show(std::function<void(const Reward&)> onEarned) { core_->show(std::move(onEarned)); }
void RewardedAd::destroy() { core_->destroy(); }
bool RewardedAd::isDestroyed() const { return core_->destroyed; }
const std::string& RewardedAd::adUnitId() const { return core_->adUnitId; }

AdEvent<>& RewardedAd::onAdLoaded() { return core_->loadedEvent; }
AdEvent<AdError>& RewardedAd::onAdFailedToLoad() { return core_->failedToLoad; }
AdEvent<>& RewardedAd::onAdOpening() { return core_->opened; }
AdEvent<AdError>& RewardedAd::onAdFailedToShow() { return core_->failedToShow; }
AdEvent<Reward>& RewardedAd::onUserEarnedReward() { return core_->earnedReward; }
AdEvent<>& RewardedAd::onAdClosed() { return core_->closed; }

} // namespace engine::ads
