#pragma once

#include "engine/ads/SecondaryInitializationListener.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace game {

// Starts the secondary ad network with the game identifier chosen for the platform and test mode, then
// has the secondary rewarded video and interstitial load. Sits on the ad controller's object.
class ZelkaADSInitilization : public engine::Behaviour, public engine::ads::SecondaryInitializationListener {
public:
    std::string _gameId;

    void Awake() override;

    void InitializeAds();
    void OnInitializationComplete();
    void OnInitializationFailed(engine::ads::SecondaryInitializationError error, const std::string& message);

    void onInitializationComplete() override { OnInitializationComplete(); }
    void onInitializationFailed(engine::ads::SecondaryInitializationError error,
                                const std::string& message) override {
        OnInitializationFailed(error, message);
    }
};

} // namespace game
