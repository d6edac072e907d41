// What a catch leads to, by chapter and by the tries left: the tries screen, a reload, the reversal.
#include "enemies/support/HuntSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"

namespace {

using game::DogAttack;

// Each test starts a chapter, forces one catch through catchWith and then steps game time to just
// before and just after the moment a consequence is due, so a delay is pinned from both sides. The
// hunt's counters are statics shared with the game code, which is why the tests write them before
// the catch and read them back after it.
class TriesTest : public game_testing::HuntSceneFixture {
protected:
    // Puts the player one unit from the hunter with a range of 3, so a single step is enough for
    // the catch. The range then goes back to -1, the value it holds while no volume arms the
    // hunters.
    void catchWith(float tries) {
        DogAttack::tryLeftCounter = tries;
        DogAttack::ActivationDistance = 3;
        playerAt(1.0f);
        step();
        ASSERT_EQ(dog().huntState(), DogAttack::HuntState::Caught);
        DogAttack::ActivationDistance = -1;
    }
    // An object of this scene, gone once the scene has been loaded again.
    engine::Handle<engine::GameObject> marker() { return &scene().createObject("Marker"); }
};

// One row of the table: the count before the catch, the count after it, and whether the tries
// screen opens or the scene reloads.
struct TriesCase {
    float triesBefore;
    float triesAfter;
    bool triesScreen;
};

class ChapterOneTriesTest : public TriesTest, public ::testing::WithParamInterface<TriesCase> {};

TEST_P(ChapterOneTriesTest, ACatchFadesOutAndOpensTheTriesScreenOrReloadsWithNoneLeft) {
    const TriesCase& c = GetParam();
    startChapter(1);
    addChapterObjects();
    catchWith(c.triesBefore);
    EXPECT_FLOAT_EQ(DogAttack::tryLeftCounter, c.triesAfter);
    EXPECT_TRUE(object("/Dog/DogCam").get<engine::Camera>().enabled());
    EXPECT_FALSE(object("/Main Camera").get<engine::Camera>().enabled());
    EXPECT_TRUE(object("/Blood0").activeSelf());
    EXPECT_EQ(game::Events_Scripts::bloodScrnContr, 1);
    EXPECT_TRUE(object("/Source7").get<engine::AudioSource>().enabled());

    // The fade and the return to the main camera come about two seconds after the catch, with the
    // tries screen still closed.
    stepSeconds(2.05f);
    EXPECT_EQ(game::FadeManager::fadeIn, 1);
    EXPECT_FALSE(object("/Dog/DogCam").get<engine::Camera>().enabled());
    EXPECT_TRUE(object("/Main Camera").get<engine::Camera>().enabled());
    EXPECT_FALSE(object("/TriesScreen").activeSelf());

    // The marker is made before the wait because a reload brings back the same scene; only the
    // dead handle shows that it was loaded again.
    auto sameScene = marker();
    stepSeconds(1.9f);
    EXPECT_FALSE(object("/TriesScreen").activeSelf());
    // 2.05 + 1.9 + 0.1 puts this at 4.05 seconds after the catch, just past the four-second mark.
    stepSeconds(0.1f);
    EXPECT_EQ(sameScene.isValid(), c.triesScreen) << "the scene reloads with no tries left";
    if (c.triesScreen) {
        EXPECT_TRUE(object("/TriesScreen").activeSelf());
        EXPECT_EQ(game::GamePlay::counDownCntroler, 1);
    } else {
        // The catch took the count from 1 to 0, so a 4 here can only have been set since.
        EXPECT_FLOAT_EQ(DogAttack::tryLeftCounter, 4.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Tries, ChapterOneTriesTest,
                         ::testing::Values(TriesCase{4.0f, 3.0f, true}, TriesCase{3.0f, 2.0f, true},
                                           TriesCase{2.0f, 1.0f, true}, TriesCase{1.0f, 0.0f, false}));

// In chapter 2 a hunter's catch skips the tries screen: the reversal runs two seconds on and, with no
// capture in the sleeping-enemy room, restarts the chapter or reloads it.
TEST_F(TriesTest, AChapterTwoCatchByTheDogRestartsTheChapterInPlaceTwoSecondsOn) {
    startChapter(2);
    addChapterObjects();
    // The chapter starts on objective 8; the reversal's own 8 must be told from it.
    game::RayCastingObjects::discHandler = 0;
    // Set to 1 first, so that the 0 expected below must come from the catch.
    game::RayCastingObjects::_2ndChapJailCont = 1;
    catchWith(4.0f);
    EXPECT_EQ(game::RayCastingObjects::_2ndChapJailCont, 0);
    EXPECT_FLOAT_EQ(DogAttack::tryLeftCounter, 3.0f);
    stepSeconds(1.9f);
    EXPECT_NE(game::RayCastingObjects::discHandler, 8);
    stepSeconds(0.2f);
    EXPECT_EQ(game::RayCastingObjects::discHandler, 8);
    EXPECT_FALSE(object("/TriesScreen").activeSelf());
    // No load is waiting, which tells a restart in place from a reload.
    EXPECT_FALSE(scenes().pendingLoad().has_value());
}

TEST_F(TriesTest, AChapterTwoCatchByTheZombieReloadsTheChapterSixSecondsOn) {
    startChapter(2);
    addChapterObjects();
    // With doggy at 0 the catch takes the other hunter's path: its own attack camera and a reload.
    dog().doggy = 0;
    dog().enmyAttackCam = &scene().createObject("HunterAttackCam");
    // Switched off beforehand, so finding it active proves the catch turned it on.
    dog().enmyAttackCam->setActive(false);
    catchWith(4.0f);
    EXPECT_EQ(DogAttack::coughtAfterKeyFond, 1);
    EXPECT_TRUE(dog().enmyAttackCam->activeSelf());
    EXPECT_FALSE(object("/Main Camera").activeSelf());
    EXPECT_FALSE(object("/Device12").activeSelf());
    EXPECT_TRUE(object("/Source4").get<engine::AudioSource>().enabled());
    auto sameScene = marker();
    stepSeconds(5.9f);
    EXPECT_TRUE(sameScene.isValid());
    stepSeconds(0.2f);
    EXPECT_FALSE(sameScene.isValid());
    EXPECT_EQ(scenes().activeBuildIndex(), scenes().folder().buildIndexOf("Levels"));
}

TEST_F(TriesTest, AChapterThreeCatchTakesNoTryAndReloadsChapterThreeThreeSecondsOn) {
    // Chapter 3 is chosen by this flag on top of chapter 2's start, so it is set before the
    // chapter starts.
    game::RayCastingObjects::makeItFALSE = 1;
    startChapter(2);
    catchWith(4.0f);
    EXPECT_FLOAT_EQ(DogAttack::tryLeftCounter, 4.0f);
    stepSeconds(2.9f);
    // The reload goes to a different scene, so the build index is enough here and no marker is
    // needed.
    EXPECT_EQ(scenes().activeBuildIndex(), scenes().folder().buildIndexOf("Levels"));
    stepSeconds(0.2f);
    EXPECT_EQ(scenes().activeBuildIndex(), scenes().folder().buildIndexOf("Chap3"));
}

TEST_F(TriesTest, AnotherChanceRaisesThePendingRewardFlag) {
    startChapter(1);
    dog().AD_ForAnotherChance();
    EXPECT_EQ(DogAttack::counterGet2ndChnce, 1);
}

} // namespace
