#pragma once

#include "engine/ads/AdError.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/Reward.h"
#include "engine/ads/TestAdScreen.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace engine::ads {

class PrimaryAdNetwork;

// What the primary network's three full-screen kinds share: the loaded and destroyed states, load, show and
// the events under neutral names. Pending network work holds it by shared pointer, so an ad object may go
// while a load or a show is under way; its events are then dropped.
class FullScreenAdCore : public std::enable_shared_from_this<FullScreenAdCore> {
public:
    using RewardCallback = std::function<void(const Reward&)>;

    FullScreenAdCore(PrimaryAdNetwork& network, std::string adUnitId, FullScreenKind kind)
        : network(network), adUnitId(std::move(adUnitId)), kind(kind) {}

    void load();
    void show(RewardCallback onEarned);
    void destroy() { destroyed = true; }

    PrimaryAdNetwork& network;
    const std::string adUnitId;
    const FullScreenKind kind;
    std::atomic<bool> loaded{false};
    std::atomic<bool> destroyed{false};

    AdEvent<> loadedEvent;
    AdEvent<AdError> failedToLoad;
    AdEvent<> opened;
    AdEvent<AdError> failedToShow;
    AdEvent<Reward> earnedReward;
    AdEvent<> closed;

private:
    // Network thread: hands `raise` to the network's delivery, skipped if the ad is destroyed by then.
    void deliver(std::function<void(FullScreenAdCore&)> raise);
    void ended(ShowEnd end, const RewardCallback& onEarned);
};

} // namespace engine::ads
