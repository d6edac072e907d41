/*
 * Checks that the intro records itself as seen when it starts, not when it ends, and leaves for
 * build index 1 either after 48 s or at once through Skip_Demo.
 */
#include "menu/SkipDemo.h"

#include "engine/store/Prefs.h"
#include "menu/support/MenuSceneFixture.h"

class SkipDemoTest : public menu_testing::MenuSceneFixture {};

TEST_F(SkipDemoTest, TheIntroIsSeenTheMomentItStartsAndEndsAfterFortyEightSeconds) {
    load("Intro");
    step();
    EXPECT_EQ(prefs().getInt("Is Demo"), 1);
    // Stops about half a second short of the 48 s.
    stepSeconds(47.5f);
    EXPECT_EQ(activeBuildIndex(), 3);
    stepSeconds(1.0f);
    EXPECT_EQ(activeBuildIndex(), 1);
    EXPECT_EQ(prefs().getInt("Is Demo"), 1);
}

TEST_F(SkipDemoTest, SkippingGoesStraightToTheChapterScene) {
    load("Intro");
    stepSeconds(1.0f);
    object("/IntroDirector").getComponent<game::SkipDemo>()->Skip_Demo();
    step();
    EXPECT_EQ(activeBuildIndex(), 1);
    EXPECT_EQ(prefs().getInt("Is Demo"), 1);
}
