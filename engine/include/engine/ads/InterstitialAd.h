#pragma once

#include "engine/ads/AdError.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"

#include <memory>
#include <string>

namespace engine::ads {

class FullScreenAdCore;
class PrimaryAdNetwork;

// A primary-network interstitial. One load serves one show; load again for the next.
class InterstitialAd {
public:
    InterstitialAd(PrimaryAdNetwork& network, std::string adUnitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void loadAd(const AdRequest& request);
    bool isLoaded() const;
    // Not loaded: the failed-to-show event with NotReady.
    void show();
    // Drops every later event; the object itself stays until its owner lets it go.
    void destroy();
    bool isDestroyed() const;
    const std::string& adUnitId() const;

    AdEvent<>& onAdLoaded();
    AdEvent<AdError>& onAdFailedToLoad();
    AdEvent<>& onAdOpening();
    AdEvent<AdError>& onAdFailedToShow();
    AdEvent<>& onAdClosed();

private:
    std::shared_ptr<FullScreenAdCore> core_;
};

} // namespace engine::ads
