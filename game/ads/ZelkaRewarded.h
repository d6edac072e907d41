#pragma once

#include "ads/SecondaryPlacement.h"

#include <string>

namespace game {

// The secondary network's rewarded video: shown when the ad controller asks, it hands a video watched to the
// end to the reward dispatch. The next video starts loading as soon as one starts playing.
class ZelkaRewarded : public SecondaryPlacement {
public:
    std::string _androidAdUnitId = "Rewarded_Android";
    std::string _iOSAdUnitId = "Rewarded_iOS";

    ZelkaRewarded();

    void ShowAd();

    void onAdLoaded(const std::string& placementId) override;
    void onShowStart(const std::string& placementId) override;
    void onShowClick(const std::string& placementId) override;
    void onShowComplete(const std::string& placementId,
                        engine::ads::SecondaryShowCompletionState state) override;
};

} // namespace game
