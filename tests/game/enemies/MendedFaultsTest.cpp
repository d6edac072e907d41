// Faults mended in the hunt, and the quirks kept as the chapters are laid out around them.
#include "enemies/support/HuntSceneFixture.h"
#include "interaction/Events_Scripts.h"
#include "interaction/RayCastingObjects.h"
#include "menu/Menu_S.h"

namespace {

using game::DogAttack;

class MendedFaultsTest : public game_testing::HuntSceneFixture {};

// A request for another chance that never completed must not be granted by a later scene's video.
TEST_F(MendedFaultsTest, AHunterStartingClearsAnOldRequestForAnotherChance) {
    DogAttack::counterGet2ndChnce = 1;
    startChapter(1);
    EXPECT_EQ(DogAttack::counterGet2ndChnce, 0);
}

TEST_F(MendedFaultsTest, ARequestMadeAfterTheStartStaysPending) {
    startChapter(1);
    dog().AD_ForAnotherChance();
    step(10);
    EXPECT_EQ(DogAttack::counterGet2ndChnce, 1);
}

TEST_F(MendedFaultsTest, InChapterTwoDoorsTenAndElevenAreTaggedThreeSecondsAfterAHunterStarts) {
    game::Menu_S::level_Selectr = 2;
    load("Levels");
    engine::GameObject& glowSwitch = scene().createObject("GlowSwitch");
    glowSwitch.setTag("GlowBtns");
    dog().dogGlowBtn.emplace_back(glowSwitch);
    addChapterObjects();
    EXPECT_EQ(glowSwitch.tag(), "Untagged");
    EXPECT_TRUE(object("/Disc0").activeSelf());
    stepSeconds(2.9f);
    EXPECT_EQ(object("/Door10").tag(), "Untagged");
    stepSeconds(0.2f);
    EXPECT_EQ(object("/Door10").tag(), "Door1");
    EXPECT_EQ(object("/Door11").tag(), "Door1");
}

TEST_F(MendedFaultsTest, TheChapterTwoRestartSetsTheObjectiveToEightAsWritten) {
    startChapter(2);
    addChapterObjects();
    dog().ReversGameAtJial();
    EXPECT_EQ(game::RayCastingObjects::discHandler, 8);
}

} // namespace
