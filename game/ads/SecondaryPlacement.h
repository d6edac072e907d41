#pragma once

#include "engine/ads/SecondaryLoadListener.h"
#include "engine/ads/SecondaryShowListener.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <string>

namespace game {

// A placement of the secondary network that a behaviour loads and shows, with itself as the network's load
// and show listener: the secondary interstitial and rewarded video. Sits on the ad controller's object. The
// placement is chosen from the platform when the object is created; the callbacks do nothing unless a
// placement says otherwise, and failures are logged.
class SecondaryPlacement : public engine::Behaviour,
                           public engine::ads::SecondaryLoadListener,
                           public engine::ads::SecondaryShowListener {
public:
    // The placement loaded and shown.
    std::string _adUnitId;

    void Awake() override;

    void LoadAd();

    void onAdLoaded(const std::string& placementId) override;
    void onAdFailedToLoad(const std::string& placementId, engine::ads::SecondaryLoadError error,
                          const std::string& message) override;
    void onShowStart(const std::string& placementId) override;
    void onShowClick(const std::string& placementId) override;
    void onShowComplete(const std::string& placementId,
                        engine::ads::SecondaryShowCompletionState state) override;
    void onShowFailure(const std::string& placementId, engine::ads::SecondaryShowError error,
                       const std::string& message) override;

    // The placement for the runtime platform: the Android one on Android and on the Windows development
    // platform, the iOS one on iOS, none elsewhere.
    static std::optional<std::string> forPlatform(const std::string& android, const std::string& ios);

protected:
    SecondaryPlacement(std::string androidPlacement, std::string iosPlacement);

    // Load and show without a log line.
    void load();
    void show();

private:
    std::string androidPlacement_;
    std::string iosPlacement_;
};

} // namespace game
