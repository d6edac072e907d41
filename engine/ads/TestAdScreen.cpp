/*
 * Models a screen with one slot for a full-screen ad and a set of banner strips keyed by id, all
 * guarded by mutex_. open() fills the slot, a press reports an early end through the ad's own
 * callback, and the slot stays taken until close() is called with the id that open() gave out.
 */
#include "engine/ads/TestAdScreen.h"

#include "ads/AdClock.h"

#include <algorithm>

namespace engine::ads {

std::optional<FullScreenAdView> TestAdScreen::fullScreenAd() const {
    std::lock_guard lock(mutex_);
    if (!onScreen_) return std::nullopt;
    FullScreenAdView view = onScreen_->view;
    // An end at 7,000,000 with the clock at 5,500,000 gives 1.5 seconds. An ad past its end but
    // not yet closed shows 0, not a negative time.
    view.secondsLeft = double(std::max<std::int64_t>(0, onScreen_->endMicros - clock_.nowMicros())) / 1e6;
    return view;
}

std::vector<BannerStrip> TestAdScreen::visibleBanners() const {
    std::lock_guard lock(mutex_);
    std::vector<BannerStrip> strips;
    for (const auto& [id, strip] : banners_) strips.push_back(strip);
    return strips;
}

bool TestAdScreen::pressClose() { return press(false); }
bool TestAdScreen::pressSkip() { return press(true); }

bool TestAdScreen::press(bool skip) {
    std::function<void(ShowEnd)> endEarly;
    {
        std::lock_guard lock(mutex_);
        if (!onScreen_ || !(skip ? onScreen_->view.skipOffered : onScreen_->view.closeOffered)) return false;
        // Copied so that it can run after the lock is released: the callback may then call
        // close(), which takes mutex_ itself.
        endEarly = onScreen_->endEarly;
    }
    endEarly(skip ? ShowEnd::Skipped : ShowEnd::Closed);
    return true;
}

std::optional<TestAdScreen::ShowId> TestAdScreen::open(FullScreenAdView view, double durationSeconds,
                                                       std::function<void(ShowEnd)> endEarly) {
    std::lock_guard lock(mutex_);
    if (onScreen_) return std::nullopt;
    ShowId id = nextId_++;
    onScreen_ = OnScreen{id, std::move(view), clock_.nowMicros() + AdClock::toMicros(durationSeconds),
                         std::move(endEarly)};
    return id;
}

void TestAdScreen::close(ShowId id) {
    std::lock_guard lock(mutex_);
    // A late close() for an ad that has already gone must not take down the one opened after it.
    if (onScreen_ && onScreen_->id == id) onScreen_.reset();
}

TestAdScreen::BannerId TestAdScreen::newBannerId() {
    std::lock_guard lock(mutex_);
    return nextId_++;
}

void TestAdScreen::placeBanner(BannerId id, BannerStrip strip) {
    std::lock_guard lock(mutex_);
    banners_.insert_or_assign(id, std::move(strip));
}

void TestAdScreen::removeBanner(BannerId id) {
    std::lock_guard lock(mutex_);
    banners_.erase(id);
}

} // namespace engine::ads
