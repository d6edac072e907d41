/*
 * Draws the test ads as UI items in drawable pixels: first the visible banners, then, if a
 * full-screen ad is up, its background, texts, countdown and the buttons it currently offers.
 * Sizes are written for a reference height and scaled to the window. The button rectangles come
 * from buttons in window coordinates and are multiplied up to pixels for drawing, so the same
 * rectangles can be compared with positions in window coordinates. Nothing is kept between calls.
 */
#include "engine/platform/TestAdOverlay.h"

#include "engine/ads/TestAdScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::platform {

namespace {

using render::TextAlign;
using render::UiImage;
using render::UiText;

constexpr float kReferenceHeight = 720.0f;
constexpr glm::vec4 kAdBackground{0.06f, 0.06f, 0.09f, 1.0f};
constexpr glm::vec4 kAdInk{0.95f, 0.95f, 0.92f, 1.0f};
constexpr glm::vec4 kAdButton{0.25f, 0.25f, 0.3f, 0.95f};
constexpr glm::vec4 kBannerPaper{0.88f, 0.88f, 0.84f, 1.0f};
constexpr glm::vec4 kBannerInk{0.1f, 0.1f, 0.12f, 1.0f};

const char* kindName(ads::FullScreenKind kind) {
    switch (kind) {
    case ads::FullScreenKind::Interstitial: return "Interstitial";
    case ads::FullScreenKind::Rewarded: return "Rewarded video";
    case ads::FullScreenKind::RewardedInterstitial: return "Rewarded interstitial";
    }
    return "";
}

const char* networkName(ads::AdNetworkId network) {
    return network == ads::AdNetworkId::Primary ? "primary network" : "secondary network";
}

// Top-left corner of a banner of `size` at its anchor. `size` and `windowSize` must share one
// unit, and draw passes both in drawable pixels. A 320 x 50 banner at BottomCenter of a 1280 x 720
// area starts at (480, 670).
glm::vec2 bannerOrigin(ads::ScreenAnchor anchor, glm::vec2 size, glm::vec2 windowSize) {
    const float left = 0.0f, centreX = (windowSize.x - size.x) * 0.5f, right = windowSize.x - size.x;
    const float top = 0.0f, centreY = (windowSize.y - size.y) * 0.5f, bottom = windowSize.y - size.y;
    switch (anchor) {
    case ads::ScreenAnchor::TopLeft: return {left, top};
    case ads::ScreenAnchor::TopCenter: return {centreX, top};
    case ads::ScreenAnchor::TopRight: return {right, top};
    case ads::ScreenAnchor::Center: return {centreX, centreY};
    case ads::ScreenAnchor::BottomLeft: return {left, bottom};
    case ads::ScreenAnchor::BottomCenter: return {centreX, bottom};
    case ads::ScreenAnchor::BottomRight: return {right, bottom};
    }
    // Reached only by a value outside the enumerators above, which is placed as BottomCenter.
    return {centreX, bottom};
}

UiText label(std::string text, glm::vec2 min, glm::vec2 max, float size, glm::vec4 color,
             TextAlign horizontal = TextAlign::Center, TextAlign vertical = TextAlign::Center) {
    return {std::move(text), min, max, size, color, horizontal, vertical};
}

} // namespace

// In window coordinates, not drawable pixels. For a 1280 x 720 window the unit is 1, the close
// button spans (1204, 20) to (1260, 76) and the skip button (1060, 640) to (1260, 700).
TestAdOverlay::Buttons TestAdOverlay::buttons(glm::vec2 windowSize) {
    const float unit = windowSize.y / kReferenceHeight;
    const float margin = 20.0f * unit;
    const glm::vec2 closeSize(56.0f * unit), skipSize(200.0f * unit, 60.0f * unit);
    return {{{windowSize.x - margin - closeSize.x, margin}, {windowSize.x - margin, margin + closeSize.y}},
            {windowSize - margin - skipSize, windowSize - margin}};
}

void TestAdOverlay::draw(const ads::TestAdScreen& screen, glm::vec2 windowSize, glm::ivec2 drawableSize,
                         render::RenderFrame& frame) {
    // Drawable pixels per window coordinate, above 1 on a high-density display; a window of zero
    // width falls back to 1 instead of dividing by zero.
    const float pixelsPerUnit = windowSize.x > 0.0f ? float(drawableSize.x) / windowSize.x : 1.0f;
    const float unit = windowSize.y / kReferenceHeight * pixelsPerUnit;
    auto& items = frame.ui.items;
    for (const ads::BannerStrip& banner : screen.visibleBanners()) {
        // A negative width means the full width of the window; other widths, and the height, are
        // in reference units.
        const glm::vec2 size(banner.width < 0 ? windowSize.x * pixelsPerUnit : float(banner.width) * unit,
                             float(banner.height) * unit);
        const glm::vec2 origin = bannerOrigin(banner.anchor, size, windowSize * pixelsPerUnit);
        items.push_back(UiImage::solid(origin, origin + size, kBannerPaper));
        const std::string text = "Test ad  " + (banner.width < 0 ? std::string("full width") : std::to_string(banner.width)) +
                                 " x " + std::to_string(banner.height) + "\n" + networkName(banner.network);
        // Two lines have to fit the strip, so the text takes at most 35% of its height: 17.5 units
        // for a banner 50 high, and the full 18 from about 52 up.
        items.push_back(label(text, origin, origin + size, std::min(18.0f * unit, size.y * 0.35f), kBannerInk));
    }
    const std::optional<ads::FullScreenAdView> ad = screen.fullScreenAd();
    if (!ad) return;
    const glm::vec2 screenSize = windowSize * pixelsPerUnit;
    // Added after the banners, so it follows them in the item list, and the ad's own texts and
    // buttons follow it.
    items.push_back(UiImage::solid({0.0f, 0.0f}, screenSize, kAdBackground));
    items.push_back(label("Test ad", {0.0f, screenSize.y * 0.3f}, {screenSize.x, screenSize.y * 0.45f}, 64.0f * unit, kAdInk));
    items.push_back(label(std::string(kindName(ad->kind)) + " from the " + networkName(ad->network) + "\n" + ad->adUnit,
                          {0.0f, screenSize.y * 0.45f}, {screenSize.x, screenSize.y * 0.6f}, 24.0f * unit, kAdInk));
    // Rounded up, so that 0.2 seconds left still reads 1 and 0 appears only when the time is over;
    // a negative rest is held at 0.
    const int secondsLeft = std::max(0, static_cast<int>(std::ceil(ad->secondsLeft)));
    items.push_back(label(std::to_string(secondsLeft) + " s", glm::vec2(20.0f * unit), glm::vec2(220.0f, 80.0f) * unit,
                          32.0f * unit, kAdInk, TextAlign::Start, TextAlign::Start));
    // Taken in window coordinates and scaled below; `unit` already includes pixelsPerUnit and must
    // not be applied to these again.
    const Buttons shown = buttons(windowSize);
    if (ad->closeOffered) {
        const glm::vec2 min = shown.close.min * pixelsPerUnit, max = shown.close.max * pixelsPerUnit;
        items.push_back(UiImage::solid(min, max, kAdButton));
        items.push_back(label("X", min, max, 36.0f * unit, kAdInk));
    }
    if (ad->skipOffered) {
        const glm::vec2 min = shown.skip.min * pixelsPerUnit, max = shown.skip.max * pixelsPerUnit;
        items.push_back(UiImage::solid(min, max, kAdButton));
        items.push_back(label("Skip ad", min, max, 28.0f * unit, kAdInk));
    }
}

} // namespace engine::platform
