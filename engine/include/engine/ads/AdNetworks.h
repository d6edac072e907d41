#pragma once

#include "engine/ads/MainThreadQueue.h"
#include "engine/ads/PrimaryAdNetwork.h"
#include "engine/ads/SecondaryAdNetwork.h"
#include "engine/ads/TestAdScreen.h"
#include "engine/ads/TestAdSettings.h"

#include <memory>

namespace engine::ads {

struct AdEnvironment;

// Both test ad networks with what they share: the settings, the clock, the screen, the device's reachability
// and the runtime platform. The game uses the one started with start(); tests may make their own.
class AdNetworks {
public:
    explicit AdNetworks(TestAdSettings settings, MainThreadQueue& mainLoop = MainThreadQueue::instance());
    ~AdNetworks();
    AdNetworks(const AdNetworks&) = delete;
    AdNetworks& operator=(const AdNetworks&) = delete;

    PrimaryAdNetwork& primary() { return *primary_; }
    SecondaryAdNetwork& secondary() { return *secondary_; }
    TestAdScreen& screen();
    const TestAdSettings& settings() const;

    // Network reachability as the game sees it; starts from the settings and may change at any time.
    bool online() const;
    void setOnline(bool online);
    RuntimePlatform platform() const;

    // Once per frame from the main loop with the unscaled frame time, before the main-loop queue is drained.
    // Deterministic mode: advances the networks' clock and returns once all work it made due has run.
    // Otherwise the networks follow real time and this does nothing.
    void tick(double unscaledSeconds);

    // The game's networks. start() replaces any running ones; every ad object of the old ones must be gone.
    static AdNetworks& start(TestAdSettings settings, MainThreadQueue& mainLoop = MainThreadQueue::instance());
    static bool running();
    static AdNetworks& current();
    static void stop();

private:
    std::unique_ptr<AdEnvironment> environment_;
    std::unique_ptr<PrimaryAdNetwork> primary_;
    std::unique_ptr<SecondaryAdNetwork> secondary_;
};

} // namespace engine::ads
