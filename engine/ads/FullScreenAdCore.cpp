/*
 * Carries a full-screen ad of the primary network from load to close. load() and show() start on
 * the caller's thread, the network's worker reports back, and deliver() passes the events on to
 * the handlers. One successful load pays for one show: show() uses up loaded and hands a request
 * with three callbacks to the player.
 */
#include "ads/FullScreenAdCore.h"

#include "ads/AdEnvironment.h"
#include "ads/FullScreenPlayer.h"
#include "engine/ads/PrimaryAdNetwork.h"
#include "engine/core/Log.h"

namespace engine::ads {

void FullScreenAdCore::load() {
    network.requestLoad(adUnitId, [self = shared_from_this()](std::optional<AdError> error) {
        if (self->destroyed) return;
        // A failed reload takes away an earlier load.
        self->loaded = !error;
        self->deliver([error](FullScreenAdCore& ad) {
            if (error)
                ad.failedToLoad.raise(*error);
            else
                ad.loadedEvent.raise();
        });
    });
}

void FullScreenAdCore::show(RewardCallback onEarned) {
    if (destroyed) {
        Log::warning("Ad unit \"" + adUnitId + "\": show called on a destroyed ad; nothing shown");
        return;
    }
    auto self = shared_from_this();
    // The exchange tests and clears in one step, so two show() calls cannot both use the same
    // load. It stays cleared even if the player then reports a failure.
    if (!loaded.exchange(false)) {
        // Through the worker, so that handlers do not run inside the caller's show().
        network.onNetworkThread([self] {
            self->deliver([](FullScreenAdCore& ad) {
                ad.failedToShow.raise(AdError{AdError::Code::NotReady, "Not ready: the ad has not loaded"});
            });
        });
        return;
    }
    bool rewarded = kind != FullScreenKind::Interstitial;
    FullScreenShow request;
    request.view = FullScreenAdView{AdNetworkId::Primary, kind, adUnitId, 0.0, true, rewarded};
    request.opened = [self] { self->deliver([](FullScreenAdCore& ad) { ad.opened.raise(); }); };
    request.ended = [self, onEarned](ShowEnd end) { self->ended(end, onEarned); };
    request.failed = [self](ShowFailure failure) {
        AdError error = failure == ShowFailure::AlreadyShowing
                            ? AdError{AdError::Code::AlreadyShowing, "Already showing: another ad is on screen"}
                            : AdError{AdError::Code::InternalError, "Internal error: the test ad failed to show"};
        self->deliver([error](FullScreenAdCore& ad) { ad.failedToShow.raise(error); });
    };
    network.player_->play(std::move(request));
}

void FullScreenAdCore::ended(ShowEnd end, const RewardCallback& onEarned) {
    if (end == ShowEnd::Completed && kind != FullScreenKind::Interstitial) {
        Reward reward{network.environment_.settings.rewardType, network.environment_.settings.rewardAmount};
        // Delivered before closed: a completed rewarded ad raises earnedReward, runs onEarned,
        // then raises closed.
        deliver([reward, onEarned](FullScreenAdCore& ad) {
            ad.earnedReward.raise(reward);
            if (onEarned) onEarned(reward);
        });
    }
    deliver([](FullScreenAdCore& ad) { ad.closed.raise(); });
}

void FullScreenAdCore::deliver(std::function<void(FullScreenAdCore&)> raise) {
    network.deliver([self = shared_from_this(), raise = std::move(raise)] {
        // Tested at delivery, so destroy() also silences events already waiting in the main loop's
        // queue.
        if (!self->destroyed) raise(*self);
    });
}

} // namespace engine::ads
