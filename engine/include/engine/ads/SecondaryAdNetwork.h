#pragma once

#include "engine/ads/SecondaryBanner.h"
#include "engine/ads/SecondaryErrors.h"
#include "engine/ads/SecondaryInitializationListener.h"
#include "engine/ads/SecondaryLoadListener.h"
#include "engine/ads/SecondaryShowListener.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace engine::ads {

struct AdEnvironment;
class AdWorker;
class FillDecider;
class FullScreenPlayer;

// The secondary ad network's SDK, serving test ads by placement. Initialise once with a known game id; loads
// before initialisation has completed fail. A loaded placement serves one show. Callbacks come from the
// network's own thread unless setDeliverOnMainLoop(true) hands them to the main loop first.
class SecondaryAdNetwork {
public:
    explicit SecondaryAdNetwork(AdEnvironment& environment);
    ~SecondaryAdNetwork();
    SecondaryAdNetwork(const SecondaryAdNetwork&) = delete;
    SecondaryAdNetwork& operator=(const SecondaryAdNetwork&) = delete;

    // Fails with an unknown or empty game id, or offline. A second call is ignored.
    void initialize(std::string gameId, bool testMode, SecondaryInitializationListener& listener);
    bool isInitialized() const { return initialized_; }
    bool testMode() const { return testMode_; }

    void load(std::string placementId, SecondaryLoadListener& listener);
    // No readiness test is asked of the caller: a placement that is not ready ends in a show failure.
    void show(std::string placementId, SecondaryShowListener& listener);
    bool isReady(const std::string& placementId) const;

    SecondaryBanner& banner() { return *banner_; }

    void setDeliverOnMainLoop(bool onMainLoop) { deliverOnMainLoop_ = onMainLoop; }

private:
    friend class AdNetworks;
    friend class SecondaryBanner;

    // Decided on the calling thread; no error means the placement filled.
    std::optional<std::pair<SecondaryLoadError, std::string>> decideLoad(const std::string& placementId);
    void afterLatency(std::function<void()> work);
    // Network thread only: runs `callback` now or posts it to the main loop, skipped once `token` is gone.
    void runDue();
    void deliver(std::weak_ptr<const void> token, std::function<void()> callback);
    void deliver(std::function<void()> callback);
    void failShow(const std::string& placementId, SecondaryShowListener& listener, SecondaryShowError error,
                  std::string message);

    AdEnvironment& environment_;
    mutable std::mutex mutex_;
    bool initializeCalled_ = false;
    std::atomic<bool> initialized_{false};
    std::atomic<bool> testMode_{false};
    std::atomic<bool> deliverOnMainLoop_{false};
    std::set<std::string> ready_;
    std::unique_ptr<FillDecider> fill_;
    std::unique_ptr<AdWorker> worker_;
    std::unique_ptr<FullScreenPlayer> player_;
    std::unique_ptr<SecondaryBanner> banner_;
};

} // namespace engine::ads
