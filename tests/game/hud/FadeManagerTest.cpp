/*
 * Checks the screen fade from its colour curve up to the frames on which it starts and ends.
 * Transition 0 is clear and 1 is black, so a fade to black counts up and a fade to clear counts
 * down. Tests raise the static fadeIn and fadeOut requests or call Fade directly, step frames,
 * then compare the transition with the colour on the fade image.
 */
#include "interaction/FadeManager.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "hud/support/HudSceneFixture.h"

using game::FadeManager;

class FadeManagerTest : public hud_testing::HudSceneFixture {
protected:
    // Loading runs the first frame, so each test begins one kFrame into the opening fade.
    void SetUp() override { startChapter(1); }
    FadeManager& fade() { return component<FadeManager>("/Fade"); }
    glm::vec4 shownColor() { return component<engine::Image>("/FadeImage").color; }
};

TEST_F(FadeManagerTest, TheColourBlendsFromClearWhiteToOpaqueBlackAndHoldsItsEnds) {
    struct Case {
        float transition;
        glm::vec4 color;
    };
    // Red, green and blue are 1 - t and alpha is t, with t held to 0..1: 0.25 gives 0.75 and 0.25,
    // while -0.3 and 1.7 land on the ends.
    for (const Case& c : {Case{0.0f, {1, 1, 1, 0}}, Case{0.25f, {0.75f, 0.75f, 0.75f, 0.25f}},
                          Case{1.0f, {0, 0, 0, 1}}, Case{-0.3f, {1, 1, 1, 0}}, Case{1.7f, {0, 0, 0, 1}}})
        EXPECT_EQ(FadeManager::colorAt(c.transition), c.color) << c.transition;
}

TEST_F(FadeManagerTest, ASceneStartsBlackAndFadesToClearOverThreeSeconds) {
    EXPECT_EQ(FadeManager::instance.get(), &fade());
    EXPECT_TRUE(fade().isInTransition);
    EXPECT_FALSE(fade().isShowing);
    EXPECT_FLOAT_EQ(fade().duration, 3.0f);
    EXPECT_NEAR(shownColor().a, 1.0f - kFrame / 3.0f, 1e-5f);
    stepSeconds(1.5f);
    // The first frame plus 1.5 s have passed: 1 - (kFrame + 1.5) / 3.
    EXPECT_NEAR(fade().transition, 0.5f - kFrame / 3.0f, 1e-4f);
    stepSeconds(1.6f);
    EXPECT_FALSE(fade().isInTransition);
    EXPECT_EQ(shownColor(), glm::vec4(1, 1, 1, 0));
}

TEST_F(FadeManagerTest, AFadeToBlackRequestedHalfWayBackStartsAgainFromClear) {
    stepSeconds(1.5f);
    FadeManager::fadeIn = 1;
    step();
    EXPECT_EQ(FadeManager::fadeIn, 0);
    EXPECT_TRUE(fade().isShowing);
    EXPECT_FLOAT_EQ(fade().duration, 1.25f);
    // The opening fade stood near 0.5; the request drops that value and counts from 0, so one
    // frame gives kFrame / 1.25.
    EXPECT_NEAR(fade().transition, kFrame / 1.25f, 1e-5f);
    stepSeconds(1.25f);
    EXPECT_FALSE(fade().isInTransition);
    EXPECT_EQ(shownColor(), glm::vec4(0, 0, 0, 1));
}

TEST_F(FadeManagerTest, BothRequestsInOneFrameFadeBackFromBlack) {
    // Outlasts the 3 s opening fade, so the screen is clear when both requests arrive.
    stepSeconds(4.0f);
    FadeManager::fadeIn = 1;
    FadeManager::fadeOut = 1;
    step();
    EXPECT_EQ(FadeManager::fadeIn, 0);
    EXPECT_EQ(FadeManager::fadeOut, 0);
    EXPECT_FALSE(fade().isShowing);
    EXPECT_FLOAT_EQ(fade().duration, 3.0f);
    EXPECT_NEAR(fade().transition, 1.0f - kFrame / 3.0f, 1e-5f);
}

TEST_F(FadeManagerTest, APausedGameHoldsTheFadeWhereItIs) {
    stepSeconds(1.0f);
    engine_->time().setTimeScale(0.0f);
    FadeManager::fadeIn = 1;
    stepSeconds(2.0f);
    EXPECT_TRUE(fade().isInTransition);
    EXPECT_FLOAT_EQ(fade().transition, 0.0f) << "the request is taken but does not progress";
}

TEST_F(FadeManagerTest, AFadeOfItsOwnLength) {
    stepSeconds(4.0f);
    fade().Fade(true, 0.5f);
    stepSeconds(0.25f);
    EXPECT_NEAR(fade().transition, 0.5f, 1e-4f);
    stepSeconds(0.3f);
    EXPECT_FALSE(fade().isInTransition);
    EXPECT_EQ(shownColor(), glm::vec4(0, 0, 0, 1));
}
