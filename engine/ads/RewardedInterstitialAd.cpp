/*
 * Loads a rewarded interstitial before its object exists: load() creates the ad on success and
 * hands it to the caller's callback, ready for one show. From then on its calls go to a shared
 * FullScreenAdCore.
 */
#include "engine/ads/RewardedInterstitialAd.h"

#include "ads/FullScreenAdCore.h"
#include "engine/ads/PrimaryAdNetwork.h"

namespace engine::ads {

RewardedInterstitialAd::RewardedInterstitialAd(PrimaryAdNetwork& network, std::string adUnitId)
    : core_(std::make_shared<FullScreenAdCore>(network, std::move(adUnitId), FullScreenKind::RewardedInterstitial)) {}

RewardedInterstitialAd::~RewardedInterstitialAd() { core_->destroy(); }

void RewardedInterstitialAd::load(PrimaryAdNetwork& network, std::string adUnitId, const AdRequest&,
                                  LoadCallback done) {
    network.requestLoad(adUnitId, [&network, adUnitId, done = std::move(done)](std::optional<AdError> error) {
        std::shared_ptr<RewardedInterstitialAd> ad;
        // On failure ad stays null and error is set; on success it is the other way round.
        if (!error) {
            ad.reset(new RewardedInterstitialAd(network, adUnitId));
            // The network has already granted the load, so the core is marked ready without a
            // load() of its own.
            ad->core_->loaded = true;
        }
        // The callback must copy ad to keep it: when the last pointer goes, the ad is destroyed
        // and its events are silenced.
        network.deliver([done, ad, error] { done(ad, error); });
    });
}

void RewardedInterstitialAd::show(std::function<void(const Reward&)> onEarned) { core_->show(std::move(onEarned)); }
// destroy() leaves loaded as it was, so both are tested.
bool RewardedInterstitialAd::canShow() const { return core_->loaded && !core_->destroyed; }
void RewardedInterstitialAd::destroy() { core_->destroy(); }
const std::string& RewardedInterstitialAd::adUnitId() const { return core_->adUnitId; }

AdEvent<>& RewardedInterstitialAd::onAdPresentationStarted() { return core_->opened; }
AdEvent<AdError>& RewardedInterstitialAd::onAdFailedToPresent() { return core_->failedToShow; }
AdEvent<>& RewardedInterstitialAd::onAdDismissed() { return core_->closed; }

} // namespace engine::ads
