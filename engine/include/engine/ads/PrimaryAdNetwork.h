#pragma once

#include "engine/ads/AdError.h"
#include "engine/ads/RequestConfiguration.h"
#include "engine/ads/Reward.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine::ads {

struct AdEnvironment;
class AdWorker;
class FillDecider;
class FullScreenPlayer;

// The primary ad network's SDK, serving test ads. Its ad objects (BannerView, InterstitialAd, RewardedAd,
// RewardedInterstitialAd) are made against it and must not outlive it. Callbacks come from the network's own
// thread unless setDeliverOnMainLoop(true) hands them to the main loop first.
class PrimaryAdNetwork {
public:
    struct InitializationStatus {
        bool networkReachable;
    };

    explicit PrimaryAdNetwork(AdEnvironment& environment);
    ~PrimaryAdNetwork();
    PrimaryAdNetwork(const PrimaryAdNetwork&) = delete;
    PrimaryAdNetwork& operator=(const PrimaryAdNetwork&) = delete;

    // Applies to every request made after the call.
    void setRequestConfiguration(RequestConfiguration configuration);
    RequestConfiguration requestConfiguration() const;

    // On iOS the game pauses while the app is in the background; recorded only, since test ads never leave it.
    void setIosAppPauseOnBackground(bool pause) { iosAppPauseOnBackground_ = pause; }
    bool iosAppPauseOnBackground() const { return iosAppPauseOnBackground_; }

    // Completes after the load latency, offline too (reported in the status). Loads need not wait for it.
    void initialize(std::function<void(const InitializationStatus&)> onComplete);
    bool initialized() const { return initialized_; }

    // The main-loop hand-over: `action` runs on the main loop during the next frame.
    void runOnMainLoop(std::function<void()> action);

    // Off by default, as with a real SDK. On: every event and load callback is posted to the main loop and
    // runs there, after a last check that its ad was not destroyed meanwhile.
    void setDeliverOnMainLoop(bool onMainLoop) { deliverOnMainLoop_ = onMainLoop; }

private:
    friend class AdNetworks;
    friend class BannerView;
    friend class FullScreenAdCore;
    friend class RewardedInterstitialAd;

    // Decides at once, reports on the network's thread after the latency; no error means the ad filled.
    void requestLoad(const std::string& adUnitId, std::function<void(std::optional<AdError>)> done);
    std::optional<AdError> decideLoad(const std::string& adUnitId);
    // Network thread only: runs `callback` now or posts it to the main loop.
    void runDue();
    void deliver(std::function<void()> callback);
    void onNetworkThread(std::function<void()> work);

    AdEnvironment& environment_;
    mutable std::mutex mutex_;
    RequestConfiguration configuration_;
    std::atomic<bool> iosAppPauseOnBackground_{false};
    std::atomic<bool> initialized_{false};
    std::atomic<bool> deliverOnMainLoop_{false};
    std::unique_ptr<FillDecider> fill_;
    std::unique_ptr<AdWorker> worker_;
    std::unique_ptr<FullScreenPlayer> player_;
};

} // namespace engine::ads
