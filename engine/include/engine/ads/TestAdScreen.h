#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine::ads {

class AdClock;

enum class AdNetworkId { Primary, Secondary };
enum class FullScreenKind { Interstitial, Rewarded, RewardedInterstitial };
enum class ScreenAnchor { TopLeft, TopCenter, TopRight, Center, BottomLeft, BottomCenter, BottomRight };
// How a full-screen ad that was on screen ended. Only Completed earns a reward.
enum class ShowEnd { Completed, Skipped, Closed };

// What a renderer draws for the full-screen test ad on screen.
struct FullScreenAdView {
    AdNetworkId network;
    FullScreenKind kind;
    std::string adUnit;
    double secondsLeft;
    bool closeOffered;
    bool skipOffered; // rewarded kinds only; skipping forfeits the reward
};

// A banner that is loaded and shown. Sizes in density-independent pixels; a width of -1 spans the screen.
struct BannerStrip {
    AdNetworkId network;
    std::string adUnit;
    ScreenAnchor anchor;
    int width;
    int height;
};

// The test ads on screen, shared by both networks: at most one full-screen ad, any number of banners. The
// windowed game draws from fullScreenAd() and visibleBanners() and forwards the player's taps to pressClose()
// and pressSkip(); headless runs leave the ending to the outcome setting. Safe to use from any thread.
class TestAdScreen {
public:
    using ShowId = std::uint64_t;
    using BannerId = std::uint64_t;

    explicit TestAdScreen(const AdClock& clock) : clock_(clock) {}

    std::optional<FullScreenAdView> fullScreenAd() const;
    std::vector<BannerStrip> visibleBanners() const;

    // Each ends the full-screen ad early (the network reports it on its own thread) and returns whether
    // there was an ad offering that button.
    bool pressClose();
    bool pressSkip();

    // For the networks. open() fails while another full-screen ad is on screen; `endEarly` is called (on the
    // pressing thread) when the player closes or skips it.
    std::optional<ShowId> open(FullScreenAdView view, double durationSeconds, std::function<void(ShowEnd)> endEarly);
    void close(ShowId id);

    BannerId newBannerId();
    void placeBanner(BannerId id, BannerStrip strip);
    void removeBanner(BannerId id);

private:
    struct OnScreen {
        ShowId id;
        FullScreenAdView view;
        std::int64_t endMicros;
        std::function<void(ShowEnd)> endEarly;
    };

    bool press(bool skip);

    const AdClock& clock_;
    mutable std::mutex mutex_;
    std::optional<OnScreen> onScreen_;
    std::map<BannerId, BannerStrip> banners_;
    std::uint64_t nextId_ = 1;
};

} // namespace engine::ads
