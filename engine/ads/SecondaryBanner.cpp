/*
 * Drives one 320 by 50 banner on the test ad screen. load() gets its outcome from the network at
 * once but applies it after the latency, and show() works only for the placement loaded at that
 * moment. The loaded placement, the showing flag and the position share mutex_, and each change to
 * them ends in updateScreen(), which redraws or removes the strip to match.
 */
#include "engine/ads/SecondaryBanner.h"

#include "ads/AdEnvironment.h"
#include "ads/AdWorker.h"
#include "engine/ads/SecondaryAdNetwork.h"
#include "engine/core/Log.h"

namespace engine::ads {
namespace {

constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;

ScreenAnchor anchorOf(SecondaryBannerPosition position) {
    switch (position) {
    case SecondaryBannerPosition::TopLeft: return ScreenAnchor::TopLeft;
    case SecondaryBannerPosition::TopCenter: return ScreenAnchor::TopCenter;
    case SecondaryBannerPosition::TopRight: return ScreenAnchor::TopRight;
    case SecondaryBannerPosition::Center: return ScreenAnchor::Center;
    case SecondaryBannerPosition::BottomLeft: return ScreenAnchor::BottomLeft;
    case SecondaryBannerPosition::BottomCenter: return ScreenAnchor::BottomCenter;
    case SecondaryBannerPosition::BottomRight: return ScreenAnchor::BottomRight;
    }
    // Reached only by a value that no case above names.
    return ScreenAnchor::TopCenter;
}

} // namespace

SecondaryBanner::SecondaryBanner(SecondaryAdNetwork& network)
    : network_(network), bannerId_(network.environment_.screen.newBannerId()) {}

void SecondaryBanner::setPosition(SecondaryBannerPosition position) {
    std::lock_guard lock(mutex_);
    position_ = position;
    updateScreen();
}

SecondaryBannerPosition SecondaryBanner::position() const {
    std::lock_guard lock(mutex_);
    return position_;
}

void SecondaryBanner::load(const std::string& placementId, SecondaryBannerLoadCallbacks callbacks) {
    auto error = network_.decideLoad(placementId);
    network_.afterLatency([this, placementId, error, callbacks = std::move(callbacks)] {
        // The state is updated before the callback is handed over, so that a loaded callback can
        // call show() for this placement.
        loadFinished(placementId, !error);
        network_.deliver([error, callbacks] {
            if (error && callbacks.error)
                callbacks.error(std::string(errorName(error->first)) + ": " + error->second);
            else if (!error && callbacks.loaded)
                callbacks.loaded();
        });
    });
}

// A failure clears only its own placement: with "a" loaded, a failed load of "b" leaves "a" in
// place, while a failed reload of "a" takes its strip down. showing_ is left alone, so a later
// fill brings the strip back without another show().
void SecondaryBanner::loadFinished(const std::string& placementId, bool filled) {
    std::lock_guard lock(mutex_);
    if (filled)
        loadedPlacement_ = placementId;
    else if (loadedPlacement_ == placementId)
        loadedPlacement_.reset();
    updateScreen();
}

void SecondaryBanner::show(const std::string& placementId, SecondaryBannerShowCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    // With nothing loaded this is also true, as an empty optional differs from every string.
    if (loadedPlacement_ != placementId) {
        Log::warning("Secondary ad network: banner \"" + placementId + "\" shown before it loaded; not shown");
        return;
    }
    showing_ = true;
    showCallbacks_ = std::move(callbacks);
    updateScreen();
    if (auto shown = showCallbacks_.shown)
        network_.worker_->schedule(0.0, [this, shown] { network_.deliver(shown); });
}

void SecondaryBanner::hide() {
    std::lock_guard lock(mutex_);
    // A repeated hide() sends no second hidden callback.
    if (!showing_) return;
    showing_ = false;
    updateScreen();
    if (auto hidden = showCallbacks_.hidden)
        network_.worker_->schedule(0.0, [this, hidden] { network_.deliver(hidden); });
}

bool SecondaryBanner::isLoaded() const {
    std::lock_guard lock(mutex_);
    return loadedPlacement_.has_value();
}

bool SecondaryBanner::isShowing() const {
    std::lock_guard lock(mutex_);
    return showing_ && loadedPlacement_.has_value();
}

// Call with mutex_ held. Placing a strip under the same id replaces the earlier one.
void SecondaryBanner::updateScreen() {
    TestAdScreen& screen = network_.environment_.screen;
    if (showing_ && loadedPlacement_)
        screen.placeBanner(bannerId_, {AdNetworkId::Secondary, *loadedPlacement_, anchorOf(position_), kBannerWidth,
                                       kBannerHeight});
    else
        screen.removeBanner(bannerId_);
}

} // namespace engine::ads
