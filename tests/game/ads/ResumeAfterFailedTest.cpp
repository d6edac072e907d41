// The resume after a capture in the shipped chapter scene: the tries screen's video button, what a granted
// resume gives back, the hunter's fifteen harmless seconds, and chapter 2's capture in the jail.
#include "ads/ResumeAfterFailed.h"

#include "ads/GoogleAdMobController.h"
#include "ads/Hints.h"
#include "ads/support/ChapterSceneFixture.h"
#include "enemies/DogAttack.h"
#include "enemies/randommove.h"
#include "engine/render/Camera.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"

namespace {

using game::DogAttack;
using game::GamePlay;
using game::ResumeAfterFailed;

const std::string kTriesScreen = "/ScreensCanvas/TriesScreen";
const std::string kResumeNoVideo = "/ScreensCanvas/TriesScreen/Card/ResumeHolder/NoVideo";
const std::string kDog = "/DogRoot/Dog";

class ResumeAfterFailedTest : public game_testing::ChapterSceneFixture {
protected:
    ResumeAfterFailed& resume() { return *scenes().find<ResumeAfterFailed>(); }
    DogAttack& dogAttack() { return object(kDog).get<DogAttack>(); }
    bool cameraOn(const std::string& path) { return object(path).get<engine::Camera>().enabled(); }

    // As a catch leaves the chapter: the tries screen counting down, the Dog's view, the controls gone.
    void caught() {
        DogAttack::attackDist = -1.0f;
        GamePlay::counDownCntroler = 1;
        GamePlay::countDown = 5.0f;
        object(kTriesScreen).setActive(true);
        object("/Player/MainCamera").get<engine::Camera>().setEnabled(false);
        object("/DogRoot/Dog/DogCam").get<engine::Camera>().setEnabled(true);
        scenes().find<game::RayCastingObjects>()->Gui_OFF();
    }
};

TEST_F(ResumeAfterFailedTest, ASecondPressBeforeTheRewardShowsTheMessageOnly) {
    startChapter(1);
    caught();
    resume().RewardVideo();
    EXPECT_EQ(ResumeAfterFailed::countdown_bool, 1);
    EXPECT_EQ(rootsNamed("AdloadingScreen"), 1);
    resume().RewardVideo();
    EXPECT_TRUE(shown(kResumeNoVideo));
    EXPECT_EQ(rootsNamed("AdloadingScreen"), 1);
    stepSeconds(2.1f);
    EXPECT_FALSE(shown(kResumeNoVideo));
    // The one video completes and grants the resume.
    stepSeconds(3.2f);
    EXPECT_EQ(ResumeAfterFailed::countdown_bool, 0);
    EXPECT_FALSE(shown(kTriesScreen));
}

TEST_F(ResumeAfterFailedTest, AResumeGivesPlayBackAndDisarmsTheHunterForFifteenSecondsOfGameTime) {
    startChapter(1);
    caught();
    resume().OnclickResumeAfterFailed();
    EXPECT_FALSE(shown(kTriesScreen)) << "the player does not resume behind the tries screen";
    EXPECT_EQ(GamePlay::counDownCntroler, 0);
    EXPECT_EQ(GamePlay::countDown, 9.0f);
    EXPECT_EQ(game::FadeManager::fadeOut, 1);
    EXPECT_TRUE(cameraOn("/Player/MainCamera"));
    EXPECT_FALSE(cameraOn("/DogRoot/Dog/DogCam"));
    EXPECT_TRUE(shown("/GameCanvas/PlayScreen"));
    EXPECT_TRUE(shown("/GameCanvas/discOuter"));
    EXPECT_FALSE(dogAttack().enabled());

    // Game time: a frozen game does not count towards the fifteen seconds.
    engine_->time().setTimeScale(0.0f);
    stepSeconds(20.0f);
    EXPECT_FALSE(dogAttack().enabled());
    engine_->time().setTimeScale(1.0f);
    object(kDog).get<game::randommove>().setEnabled(false);
    stepSeconds(14.9f);
    EXPECT_FALSE(dogAttack().enabled());
    stepSeconds(0.2f);
    EXPECT_TRUE(dogAttack().enabled());
    EXPECT_TRUE(object(kDog).get<game::randommove>().enabled());
    EXPECT_EQ(DogAttack::attackDist, 2.5f);
}

// A capture in chapter 2's sleeping room has already put the player in the jail: the resume takes the jail
// reversal, which lays out the next try, instead of resuming in place with the try's objects missing.
TEST_F(ResumeAfterFailedTest, InChapterTwoTheJailCaptureResumesThroughTheJailReversal) {
    startChapter(2);
    caught();
    game::RayCastingObjects::_2ndChapJailCont = 1;
    DogAttack::tryLeftCounter = 3.0f;
    resume().OnclickResumeAfterFailed();
    EXPECT_FALSE(shown(kTriesScreen));
    EXPECT_EQ(game::Hints::additer, 15) << "the second try's hints";
    EXPECT_TRUE(dogAttack().goldenKeyReplecates[1]->activeSelf()) << "the next golden key is out";
    EXPECT_TRUE(dogAttack().enabled()) << "not disarmed: the hunt goes on as after another chance";
}

TEST_F(ResumeAfterFailedTest, AnOfflineRequestGrantsNothingAndIsClearedByTheNextScene) {
    engine::ads::TestAdSettings offline = deterministicAds();
    offline.online = false;
    startChapter(1, offline);
    caught();
    resume().RewardVideo();
    EXPECT_EQ(rootsNamed("nointernetconnect"), 1);
    stepSeconds(6.0f);
    EXPECT_EQ(ResumeAfterFailed::countdown_bool, 1);
    EXPECT_TRUE(shown(kTriesScreen));
    load("Levels");
    step();
    EXPECT_EQ(ResumeAfterFailed::countdown_bool, 0);
}

} // namespace
