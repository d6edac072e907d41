/*
 * Answers ad requests for the primary network with test results after a set latency. Whether a
 * load succeeds is settled at once on the calling thread; the worker thread then reports it, and
 * deliver() either posts the callback to the main loop or runs it in place. Full-screen ads share
 * the same worker through the player.
 */
#include "engine/ads/PrimaryAdNetwork.h"

#include "ads/AdEnvironment.h"
#include "ads/AdWorker.h"
#include "ads/FillDecider.h"
#include "ads/FullScreenPlayer.h"

namespace engine::ads {

PrimaryAdNetwork::PrimaryAdNetwork(AdEnvironment& environment)
    : environment_(environment),
      fill_(std::make_unique<FillDecider>(environment.settings.primaryFill, environment.settings.deterministic,
                                          environment.settings.seed)),
      worker_(std::make_unique<AdWorker>(environment.clock)),
      player_(std::make_unique<FullScreenPlayer>(*worker_, environment.screen, environment.settings)) {}

PrimaryAdNetwork::~PrimaryAdNetwork() {
    // The thread goes first: its pending work refers to the player and to this network.
    worker_.reset();
}

void PrimaryAdNetwork::setRequestConfiguration(RequestConfiguration configuration) {
    std::lock_guard lock(mutex_);
    configuration_ = std::move(configuration);
}

RequestConfiguration PrimaryAdNetwork::requestConfiguration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

void PrimaryAdNetwork::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    // Read at the call, so going offline during the latency does not change the answer. Offline,
    // initialized_ still becomes true and the status carries the difference.
    InitializationStatus status{environment_.online.load()};
    worker_->schedule(environment_.settings.latencySeconds, [this, onComplete = std::move(onComplete), status] {
        initialized_ = true;
        deliver([onComplete, status] { onComplete(status); });
    });
}

void PrimaryAdNetwork::runOnMainLoop(std::function<void()> action) { environment_.mainLoop.post(std::move(action)); }

// done runs on the worker thread and not through deliver(), so a caller that raises events from it
// has to deliver them itself.
void PrimaryAdNetwork::requestLoad(const std::string& adUnitId, std::function<void(std::optional<AdError>)> done) {
    std::optional<AdError> error = decideLoad(adUnitId);
    worker_->schedule(environment_.settings.latencySeconds, [done = std::move(done), error] { done(error); });
}

std::optional<AdError> PrimaryAdNetwork::decideLoad(const std::string& adUnitId) {
    using Code = AdError::Code;
    // Fill comes last, so a refused request does not use up a turn: with every:2, an unknown ad
    // unit between two good requests leaves the second one filled.
    if (adUnitId.empty()) return AdError{Code::InvalidRequest, "Invalid request: the ad unit id is empty"};
    if (!AdEnvironment::listed(environment_.settings.primaryAdUnits, adUnitId))
        return AdError{Code::InvalidRequest, "Invalid request: unknown ad unit \"" + adUnitId + "\""};
    if (!environment_.online) return AdError{Code::NetworkError, "Network error: the network is not reachable"};
    if (!fill_->nextFills()) return AdError{Code::NoFill, "No fill: no ad for \"" + adUnitId + "\""};
    return std::nullopt;
}

void PrimaryAdNetwork::deliver(std::function<void()> callback) {
    // With the flag off, the callback from initialize() runs on the worker thread, so it must not
    // assume the main one.
    if (deliverOnMainLoop_)
        environment_.mainLoop.post(std::move(callback));
    else
        callback();
}

void PrimaryAdNetwork::onNetworkThread(std::function<void()> work) { worker_->schedule(0.0, std::move(work)); }

void PrimaryAdNetwork::runDue() { worker_->runDue(); }

} // namespace engine::ads
