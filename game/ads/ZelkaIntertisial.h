#pragma once

#include "engine/ads/SecondaryLoadListener.h"
#include "engine/ads/SecondaryShowListener.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace game {

// The secondary network's interstitial: loads its placement and shows it when the ad controller falls back
// to it. Reloads after every completed show. Sits on the ad controller's object.
class ZelkaIntertisial : public engine::Behaviour,
                         public engine::ads::SecondaryLoadListener,
                         public engine::ads::SecondaryShowListener {
public:
    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOsAdUnitId = "Interstitial_iOS";
    std::string _adUnitId;

    void Awake() override;

    void LoadAd();
    void ShowAd();

    void onAdLoaded(const std::string& placementId) override;
    void onAdFailedToLoad(const std::string& placementId, engine::ads::SecondaryLoadError error,
                          const std::string& message) override;
    void onShowStart(const std::string& placementId) override;
    void onShowClick(const std::string& placementId) override;
    void onShowComplete(const std::string& placementId,
                        engine::ads::SecondaryShowCompletionState state) override;
    void onShowFailure(const std::string& placementId, engine::ads::SecondaryShowError error,
                       const std::string& message) override;
};

} // namespace game
