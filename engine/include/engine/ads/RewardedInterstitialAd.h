#pragma once

#include "engine/ads/AdError.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/Reward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::ads {

class FullScreenAdCore;
class PrimaryAdNetwork;

// A primary-network rewarded interstitial. It exists only once loaded: load() hands a loaded ad, or an error,
// to its callback.
class RewardedInterstitialAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error)>;

    static void load(PrimaryAdNetwork& network, std::string adUnitId, const AdRequest& request, LoadCallback done);

    ~RewardedInterstitialAd();
    RewardedInterstitialAd(const RewardedInterstitialAd&) = delete;
    RewardedInterstitialAd& operator=(const RewardedInterstitialAd&) = delete;

    // One show per ad. `onEarned` runs when it was watched to the end, before the dismissed event.
    void show(std::function<void(const Reward&)> onEarned);
    bool canShow() const;
    void destroy();
    const std::string& adUnitId() const;

    AdEvent<>& onAdPresentationStarted();
    AdEvent<AdError>& onAdFailedToPresent();
    AdEvent<>& onAdDismissed();

private:
    RewardedInterstitialAd(PrimaryAdNetwork& network, std::string adUnitId);

    std::shared_ptr<FullScreenAdCore> core_;
};

} // namespace engine::ads
