/*
 * Draws test ads into a bare render frame of 1280 by 720 and checks the rectangles and words that
 * come out. The ad screen holds the state: banners are placed and removed by id, a full-screen ad
 * is opened on it, and the overlay turns whatever it holds into UI items. The button areas are
 * asked for separately, from the size alone.
 */
#include "engine/platform/TestAdOverlay.h"

#include "engine/ads/AdNetworks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

using engine::platform::TestAdOverlay;
using engine::render::RenderFrame;
using engine::render::UiImage;
using engine::render::UiText;

RenderFrame drawn(const engine::ads::TestAdScreen& screen) {
    RenderFrame frame;
    TestAdOverlay::draw(screen, {1280, 720}, {1280, 720}, frame);
    return frame;
}

// Keeps the items of one kind in the order they were drawn, so an index into the result follows
// the drawing order.
template <class T> std::vector<T> itemsOf(const RenderFrame& frame) {
    std::vector<T> found;
    for (const auto& item : frame.ui.items)
        if (const T* typed = std::get_if<T>(&item)) found.push_back(*typed);
    return found;
}

TEST(TestAdOverlayTest, TestAdsCoverTheGameWithTheirButtonsAndBannersSitAtTheirAnchors) {
    engine::ads::TestAdSettings settings;
    settings.deterministic = true;
    engine::ads::AdNetworks networks(settings);
    engine::ads::TestAdScreen& screen = networks.screen();
    const auto banner = screen.newBannerId();
    // The width of -1 comes out as the full width of the screen: x runs from 0 to 1280, and the
    // height of 50 puts the top at 720 - 50 = 670.
    screen.placeBanner(banner, {engine::ads::AdNetworkId::Primary, "banner-unit", engine::ads::ScreenAnchor::BottomCenter,
                                -1, 50});
    const auto rectangle = screen.newBannerId();
    // Centred, 300 by 250 starts at (1280 - 300) / 2 = 490 and (720 - 250) / 2 = 235.
    screen.placeBanner(rectangle, {engine::ads::AdNetworkId::Secondary, "mrec", engine::ads::ScreenAnchor::Center, 300,
                                   250});

    RenderFrame frame = drawn(screen);
    auto images = itemsOf<UiImage>(frame);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].min, glm::vec2(0, 670));
    EXPECT_EQ(images[0].max, glm::vec2(1280, 720));
    EXPECT_EQ(images[1].min, glm::vec2(490, 235));
    EXPECT_EQ(images[1].max, glm::vec2(790, 485));

    // With the banners gone, the first image drawn below has to belong to the full-screen ad.
    screen.removeBanner(banner);
    screen.removeBanner(rectangle);
    ASSERT_TRUE(screen.open({engine::ads::AdNetworkId::Primary, engine::ads::FullScreenKind::Rewarded, "video-unit", 0,
                             true, true},
                            12.5, [](engine::ads::ShowEnd) {}));
    frame = drawn(screen);
    std::vector<std::string> words;
    for (const UiText& text : itemsOf<UiText>(frame)) words.push_back(text.text);
    // The 12.5 s given to open are shown as whole seconds, 13 and not 12.
    EXPECT_NE(std::find(words.begin(), words.end(), "13 s"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), "X"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), "Skip ad"), words.end());
    images = itemsOf<UiImage>(frame);
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images[0].min, glm::vec2(0, 0));
    EXPECT_EQ(images[0].max, glm::vec2(1280, 720));

    // The buttons drawn are where the main loop looks for taps.
    const TestAdOverlay::Buttons buttons = TestAdOverlay::buttons({1280, 720});
    EXPECT_TRUE(buttons.close.contains({1280 - 40, 40}));
    EXPECT_TRUE(buttons.skip.contains({1280 - 60, 720 - 40}));
    EXPECT_FALSE(buttons.close.contains({640, 360}));
    EXPECT_TRUE(screen.pressSkip());
}

} // namespace
