#pragma once

#include "ads/SecondaryPlacement.h"

#include <string>

namespace game {

// The secondary network's interstitial: shown when the ad controller falls back to it, reloaded after every
// completed show.
class ZelkaIntertisial : public SecondaryPlacement {
public:
    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOsAdUnitId = "Interstitial_iOS";

    ZelkaIntertisial();

    void ShowAd();

    void onAdFailedToLoad(const std::string& placementId, engine::ads::SecondaryLoadError error,
                          const std::string& message) override;
    void onShowComplete(const std::string& placementId,
                        engine::ads::SecondaryShowCompletionState state) override;
};

} // namespace game
