/*
 * Puts a banner strip on the shared test screen according to three flags: loaded, hidden and
 * destroyed. A load asks the primary network, whose worker thread later sets loaded, updates the
 * strip and then has the event raised through the network's delivery. show(), hide() and destroy()
 * change their flag and update the strip under the same mutex. The flags and events live in a
 * State held by shared pointer, so a pending load can finish after the view is gone.
 */
#include "engine/ads/BannerView.h"

#include "ads/AdEnvironment.h"
#include "engine/ads/PrimaryAdNetwork.h"

#include <mutex>

namespace engine::ads {
namespace {

ScreenAnchor anchorOf(AdPosition position) {
    switch (position) {
    case AdPosition::Top: return ScreenAnchor::TopCenter;
    case AdPosition::Bottom: return ScreenAnchor::BottomCenter;
    case AdPosition::TopLeft: return ScreenAnchor::TopLeft;
    case AdPosition::TopRight: return ScreenAnchor::TopRight;
    case AdPosition::BottomLeft: return ScreenAnchor::BottomLeft;
    case AdPosition::BottomRight: return ScreenAnchor::BottomRight;
    case AdPosition::Center: return ScreenAnchor::Center;
    }
    // Reached just for a value outside the enumerators, such as one made by a cast.
    return ScreenAnchor::TopCenter;
}

} // namespace

struct BannerView::State {
    State(TestAdScreen& screen, std::string adUnitId, AdSize size, AdPosition position)
        : screen(screen), bannerId(screen.newBannerId()), adUnitId(std::move(adUnitId)), size(size),
          position(position) {}

    // Called with the mutex held, so that a load finishing on the network thread and a hide on the main loop
    // cannot leave the strip in the wrong state.
    void updateScreen() {
        // Calls may come in either order: after hide() and then a finished load, loaded and hidden
        // are both true and the strip stays off until show().
        if (loaded && !hidden && !destroyed)
            screen.placeBanner(bannerId, {AdNetworkId::Primary, adUnitId, anchorOf(position), size.width, size.height});
        else
            screen.removeBanner(bannerId);
    }

    bool isDestroyed() const {
        std::lock_guard lock(mutex);
        return destroyed;
    }

    TestAdScreen& screen;
    const TestAdScreen::BannerId bannerId;
    const std::string adUnitId;
    const AdSize size;
    const AdPosition position;

    mutable std::mutex mutex;
    bool loaded = false;
    bool hidden = false;
    bool destroyed = false;

    AdEvent<> loadedEvent;
    AdEvent<AdError> failedToLoad;
    AdEvent<> opening;
    AdEvent<> closed;
};

BannerView::BannerView(PrimaryAdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
    : network_(network),
      state_(std::make_shared<State>(network.environment_.screen, std::move(adUnitId), size, position)) {}

BannerView::~BannerView() { destroy(); }

void BannerView::loadAd(const AdRequest&) {
    PrimaryAdNetwork& network = network_;
    network.requestLoad(state_->adUnitId, [&network, state = state_](std::optional<AdError> error) {
        {
            std::lock_guard lock(state->mutex);
            if (state->destroyed) return;
            // A failed reload clears loaded, so a strip from an earlier load is taken down.
            state->loaded = !error;
            state->updateScreen();
        }
        // Outside the lock, since delivery may run the handler at once on this thread and a
        // handler may call hide(), which locks the same mutex.
        network.deliver([state, error] {
            // Checked again: the view may be destroyed while the callback waits in the main loop's
            // queue.
            if (state->isDestroyed()) return;
            if (error)
                state->failedToLoad.raise(*error);
            else
                state->loadedEvent.raise();
        });
    });
}

void BannerView::show() {
    std::lock_guard lock(state_->mutex);
    state_->hidden = false;
    state_->updateScreen();
}

void BannerView::hide() {
    std::lock_guard lock(state_->mutex);
    state_->hidden = true;
    state_->updateScreen();
}

void BannerView::destroy() {
    std::lock_guard lock(state_->mutex);
    // Nothing resets this flag, so later loads and show() calls leave the strip off.
    state_->destroyed = true;
    state_->updateScreen();
}

bool BannerView::isLoaded() const {
    std::lock_guard lock(state_->mutex);
    return state_->loaded;
}

bool BannerView::isHidden() const {
    std::lock_guard lock(state_->mutex);
    return state_->hidden;
}

bool BannerView::isDestroyed() const { return state_->isDestroyed(); }

bool BannerView::isOnScreen() const {
    std::lock_guard lock(state_->mutex);
    return state_->loaded && !state_->hidden && !state_->destroyed;
}

const std::string& BannerView::adUnitId() const { return state_->adUnitId; }
AdSize BannerView::size() const { return state_->size; }
AdPosition BannerView::position() const { return state_->position; }

AdEvent<>& BannerView::onAdLoaded() { return state_->loadedEvent; }
AdEvent<AdError>& BannerView::onAdFailedToLoad() { return state_->failedToLoad; }
AdEvent<>& BannerView::onAdOpening() { return state_->opening; }
AdEvent<>& BannerView::onAdClosed() { return state_->closed; }

} // namespace engine::ads
