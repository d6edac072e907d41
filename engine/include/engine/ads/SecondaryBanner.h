#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace engine::ads {

class SecondaryAdNetwork;

enum class SecondaryBannerPosition { TopLeft, TopCenter, TopRight, Center, BottomLeft, BottomCenter, BottomRight };

struct SecondaryBannerLoadCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> error;
};

struct SecondaryBannerShowCallbacks {
    std::function<void()> clicked; // never called by test banners
    std::function<void()> shown;
    std::function<void()> hidden;
};

// The secondary network's single banner slot: one placement at a time, 320 by 50, at the chosen position.
// Callbacks are plain functions; they come the way the network delivers its callbacks.
class SecondaryBanner {
public:
    explicit SecondaryBanner(SecondaryAdNetwork& network);

    void setPosition(SecondaryBannerPosition position);
    SecondaryBannerPosition position() const;

    void load(const std::string& placementId, SecondaryBannerLoadCallbacks callbacks);
    // A placement that has not loaded is logged and not shown.
    void show(const std::string& placementId, SecondaryBannerShowCallbacks callbacks);
    // Off the screen; stays loaded for the next show.
    void hide();

    bool isLoaded() const;
    bool isShowing() const;

private:
    void loadFinished(const std::string& placementId, bool filled);
    void updateScreen(); // mutex held

    SecondaryAdNetwork& network_;
    const std::uint64_t bannerId_;
    mutable std::mutex mutex_;
    SecondaryBannerPosition position_ = SecondaryBannerPosition::TopCenter;
    std::optional<std::string> loadedPlacement_;
    bool showing_ = false;
    SecondaryBannerShowCallbacks showCallbacks_;
};

} // namespace engine::ads
