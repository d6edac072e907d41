#pragma once

#include "engine/ads/AdError.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/AdPosition.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSize.h"

#include <memory>
#include <string>

namespace engine::ads {

class PrimaryAdNetwork;

// A primary-network banner. It is shown from creation: on screen as soon as a load succeeds, unless hidden.
// Opening and closed belong to a tap on the banner, which test banners never receive.
class BannerView {
public:
    BannerView(PrimaryAdNetwork& network, std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView(); // destroys it
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void loadAd(const AdRequest& request);
    void show();
    void hide();
    // Off the screen for good; later calls do nothing and no event is raised.
    void destroy();

    bool isLoaded() const;
    bool isHidden() const;
    bool isDestroyed() const;
    bool isOnScreen() const; // loaded, not hidden, not destroyed
    const std::string& adUnitId() const;
    AdSize size() const;
    AdPosition position() const;

    AdEvent<>& onAdLoaded();
    AdEvent<AdError>& onAdFailedToLoad();
    AdEvent<>& onAdOpening();
    AdEvent<>& onAdClosed();

private:
    struct State;
    PrimaryAdNetwork& network_;
    std::shared_ptr<State> state_;
};

} // namespace engine::ads
