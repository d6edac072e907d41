/*
 * Acts as a second test network that reports to listeners instead of raising events. initialize()
 * is accepted once, and loads and shows are refused until it has succeeded. A load is decided on
 * the calling thread, and after the latency the worker records the placement in ready_; show()
 * takes it out again and gives the player a request whose callbacks lead to the listener. Calls to
 * a listener carry its lifetime token and are dropped if that has expired by delivery. mutex_
 * guards ready_ and initializeCalled_.
 */
#include "engine/ads/SecondaryAdNetwork.h"

#include "ads/AdEnvironment.h"
#include "ads/AdWorker.h"
#include "ads/FillDecider.h"
#include "ads/FullScreenPlayer.h"
#include "engine/core/Log.h"

namespace engine::ads {
namespace {

// Placements carry their format in their name ("Rewarded_Android"); anything else plays as an interstitial.
FullScreenKind kindOf(const std::string& placementId) {
    // The match may be anywhere in the name but knows two spellings: "my_rewarded" is rewarded,
    // "REWARDED" is an interstitial.
    bool rewarded = placementId.find("Rewarded") != std::string::npos ||
                    placementId.find("rewarded") != std::string::npos;
    return rewarded ? FullScreenKind::Rewarded : FullScreenKind::Interstitial;
}

} // namespace

SecondaryAdNetwork::SecondaryAdNetwork(AdEnvironment& environment)
    : environment_(environment),
      // A seed apart from the primary network's, so that two probability fills are not the same sequence.
      fill_(std::make_unique<FillDecider>(environment.settings.secondaryFill, environment.settings.deterministic,
                                          environment.settings.seed + 1)),
      worker_(std::make_unique<AdWorker>(environment.clock)),
      player_(std::make_unique<FullScreenPlayer>(*worker_, environment.screen, environment.settings)),
      banner_(std::make_unique<SecondaryBanner>(*this)) {}

SecondaryAdNetwork::~SecondaryAdNetwork() {
    // The thread goes first: its pending work refers to the player, the banner and this network.
    worker_.reset();
}

void SecondaryAdNetwork::initialize(std::string gameId, bool testMode, SecondaryInitializationListener& listener) {
    {
        std::lock_guard lock(mutex_);
        // Set on the first call whatever its result, so a failed initialization is not retried by
        // calling again.
        if (initializeCalled_) {
            Log::warning("Secondary ad network: initialize called again; ignored");
            return;
        }
        initializeCalled_ = true;
    }
    testMode_ = testMode;
    // Settled now, on the calling thread; the first failing check wins, so an empty id while
    // offline is reported as InvalidArgument.
    std::optional<std::pair<SecondaryInitializationError, std::string>> failure;
    if (gameId.empty())
        failure = {SecondaryInitializationError::InvalidArgument, "the game id is empty"};
    else if (!AdEnvironment::listed(environment_.settings.secondaryGameIds, gameId))
        failure = {SecondaryInitializationError::InvalidArgument, "unknown game id \"" + gameId + "\""};
    else if (!environment_.online)
        failure = {SecondaryInitializationError::NetworkError, "the network is not reachable"};
    // The listener is held by reference, so its token is taken now, during the call, and not on
    // the worker after the latency.
    afterLatency([this, failure, &listener, token = listener.lifetimeToken()] {
        // Set before the listener hears of it, so onInitializationComplete() can start loading at
        // once.
        initialized_ = !failure;
        deliver(token, [failure, &listener] {
            if (failure)
                listener.onInitializationFailed(failure->first, failure->second);
            else
                listener.onInitializationComplete();
        });
    });
}

void SecondaryAdNetwork::load(std::string placementId, SecondaryLoadListener& listener) {
    auto error = decideLoad(placementId);
    afterLatency([this, placementId, error, &listener, token = listener.lifetimeToken()] {
        {
            // Updated before the listener is told, so that isReady() can already agree. A failed
            // reload removes the readiness left by an earlier load.
            std::lock_guard lock(mutex_);
            if (error)
                ready_.erase(placementId);
            else
                ready_.insert(placementId);
        }
        // The lock is released by now: delivery may call the listener in place, and the listener
        // may call show(), which takes mutex_.
        deliver(token, [placementId, error, &listener] {
            if (error)
                listener.onAdFailedToLoad(placementId, error->first, error->second);
            else
                listener.onAdLoaded(placementId);
        });
    });
}

std::optional<std::pair<SecondaryLoadError, std::string>> SecondaryAdNetwork::decideLoad(const std::string& placementId) {
    // initialized_ turns true on the worker after the latency, so a load made right after
    // initialize() can be refused.
    if (!initialized_) return {{SecondaryLoadError::NotInitialized, "the network is not initialised"}};
    if (placementId.empty()) return {{SecondaryLoadError::InvalidArgument, "the placement id is empty"}};
    if (!AdEnvironment::listed(environment_.settings.secondaryPlacements, placementId))
        return {{SecondaryLoadError::InvalidArgument, "unknown placement \"" + placementId + "\""}};
    if (!environment_.online) return {{SecondaryLoadError::NetworkError, "the network is not reachable"}};
    // Last, so that refused requests do not advance the fill count.
    if (!fill_->nextFills()) return {{SecondaryLoadError::NoFill, "no ad for placement \"" + placementId + "\""}};
    return std::nullopt;
}

void SecondaryAdNetwork::show(std::string placementId, SecondaryShowListener& listener) {
    if (!initialized_)
        return failShow(placementId, listener, SecondaryShowError::NotInitialized, "the network is not initialised");
    {
        std::lock_guard lock(mutex_);
        // Looking and removing happen under one lock, so two shows cannot use the same load.
        // Loading a placement twice before showing it still gives one show.
        if (ready_.erase(placementId) == 0) {
            bool known = AdEnvironment::listed(environment_.settings.secondaryPlacements, placementId);
            return failShow(placementId, listener,
                            known ? SecondaryShowError::NotReady : SecondaryShowError::InvalidArgument,
                            known ? "placement \"" + placementId + "\" is not ready"
                                  : "unknown placement \"" + placementId + "\"");
        }
    }
    auto token = listener.lifetimeToken();
    FullScreenShow request;
    request.view = FullScreenAdView{AdNetworkId::Secondary, kindOf(placementId), placementId, 0.0, true,
                                    kindOf(placementId) == FullScreenKind::Rewarded};
    request.opened = [this, token, placementId, &listener] {
        deliver(token, [placementId, &listener] { listener.onShowStart(placementId); });
    };
    // Closed and Skipped both become Skipped here, so an interstitial cut short reports Skipped.
    request.ended = [this, token, placementId, &listener](ShowEnd end) {
        auto state = end == ShowEnd::Completed ? SecondaryShowCompletionState::Completed
                                               : SecondaryShowCompletionState::Skipped;
        deliver(token, [placementId, state, &listener] { listener.onShowComplete(placementId, state); });
    };
    // The placement was taken out of ready_ above, so after a failure it needs a new load before
    // it can be shown.
    request.failed = [this, token, placementId, &listener](ShowFailure failure) {
        auto error = failure == ShowFailure::AlreadyShowing ? SecondaryShowError::AlreadyShowing
                                                            : SecondaryShowError::InternalError;
        std::string message =
            failure == ShowFailure::AlreadyShowing ? "another ad is on screen" : "the test ad failed to show";
        deliver(token, [placementId, error, message, &listener] { listener.onShowFailure(placementId, error, message); });
    };
    player_->play(std::move(request));
}

void SecondaryAdNetwork::failShow(const std::string& placementId, SecondaryShowListener& listener,
                                  SecondaryShowError error, std::string message) {
    // Sent through the worker so that the listener is not called inside show(). One caller still
    // holds mutex_ here, and a listener that called isReady() in place would lock it again.
    worker_->schedule(0.0, [this, placementId, error, message, &listener, token = listener.lifetimeToken()] {
        deliver(token, [placementId, error, message, &listener] { listener.onShowFailure(placementId, error, message); });
    });
}

bool SecondaryAdNetwork::isReady(const std::string& placementId) const {
    std::lock_guard lock(mutex_);
    return ready_.count(placementId) > 0;
}

void SecondaryAdNetwork::afterLatency(std::function<void()> work) {
    worker_->schedule(environment_.settings.latencySeconds, std::move(work));
}

void SecondaryAdNetwork::deliver(std::weak_ptr<const void> token, std::function<void()> callback) {
    // Wrapped so that the token is tested when the callback runs, after the wait in the main
    // loop's queue if there is one.
    deliver([token = std::move(token), callback = std::move(callback)] {
        if (!token.expired()) callback();
    });
}

void SecondaryAdNetwork::deliver(std::function<void()> callback) {
    // With the flag off, listeners are called on the worker thread, from which the deliveries
    // above start.
    if (deliverOnMainLoop_)
        environment_.mainLoop.post(std::move(callback));
    else
        callback();
}

// With a deterministic clock this waits until the due callbacks have run or have been posted to
// the main loop.
void SecondaryAdNetwork::runDue() { worker_->runDue(); }

} // namespace engine::ads
