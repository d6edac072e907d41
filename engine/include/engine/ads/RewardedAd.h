#pragma once

#include "engine/ads/AdError.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/Reward.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::ads {

class FullScreenAdCore;
class PrimaryAdNetwork;

// A primary-network rewarded video. The reward comes only from a video watched to its end, before the closed
// event; skipping or closing it early forfeits the reward.
class RewardedAd {
public:
    RewardedAd(PrimaryAdNetwork& network, std::string adUnitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    void loadAd(const AdRequest& request);
    bool isLoaded() const;
    // `onEarned` runs right after the earned-reward event, the same way (network thread or main loop).
    void show(std::function<void(const Reward&)> onEarned = {});
    void destroy();
    bool isDestroyed() const;
    const std::string& adUnitId() const;

    AdEvent<>& onAdLoaded();
    AdEvent<AdError>& onAdFailedToLoad();
    AdEvent<>& onAdOpening();
    AdEvent<AdError>& onAdFailedToShow();
    AdEvent<Reward>& onUserEarnedReward();
    AdEvent<>& onAdClosed();

private:
    std::shared_ptr<FullScreenAdCore> core_;
};

} // namespace engine::ads
