/*
 * Follows a capture from the tap on a door, or from the punch, through the fall and the fade to
 * the jail and back to the play controls. The steps are chained by delays in game time, so the
 * tests note a starting time and check each step just before and just after it is due. Chapter 1
 * runs the whole chain; chapter 2 shares the punch and the fade but has its own jail point and
 * counts a try off. Fades are read as raised requests on FadeManager's static counters.
 */
#include "ads/GoogleAdMobController.h"
#include "enemies/DogAttack.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/support/HubFixture.h"

#include <functional>

using game::FadeManager;
using game::RayCastingObjects;

namespace {

class CaptureTest : public hub_testing::HubFixture {
protected:
    double gameTime() { return engine_->time().time(); }
    // Frames until `seconds` of game time have passed since `from`.
    void stepUntil(double from, double seconds) {
        // Runs whole frames, so it may pass the mark by up to one frame. The time scale must be
        // above 0, or game time stands still and the loop does not end.
        while (gameTime() - from < seconds)
            step();
    }
    bool imageOn(const std::string& path) { return object(path).get<engine::Image>().enabled(); }
    bool at(const std::string& who, const std::string& where) {
        // Compares exactly: the player is put on the point itself, not somewhere near it.
        return object(who).transform().position() == object(where).transform().position();
    }
    // An ad controller whose request shows in the log: it has no loading screen to put up. It outlives the
    // scene, as the game's does.
    void addAdController() {
        startAds();
        scenes().activeScene()->createObject("Ads").addComponent<game::GoogleAdMobController>();
    }
    // Each request leaves this message in the log, so counting it counts the requests since the
    // log was last cleared.
    std::size_t interstitialsAsked() { return engine::Log::countOf("the template AdloadingScreen is not set"); }
};

TEST_F(CaptureTest, ThePlayControlsComeBackWhateverTheyWereBefore) {
    startChapter(1);
    // Starts from a mixed state, some controls off and a prompt on, to show that Gui_ON switches
    // everything on instead of restoring what was there.
    object("/Touch").setActive(false);
    object("/StickKnob").get<engine::Image>().setEnabled(false);
    object("/PlayScreen/KeyPrompt").setActive(true);
    hub().Gui_OFF();
    EXPECT_FALSE(object("/PlayScreen").activeSelf());
    EXPECT_FALSE(object("/Touch").activeSelf());
    EXPECT_FALSE(imageOn("/StickBase"));
    EXPECT_FALSE(imageOn("/StickKnob"));
    EXPECT_TRUE(object("/PlayScreen/KeyPrompt").activeSelf())
        << "the prompts go with the play screen, not alone";
    hub().Gui_ON();
    EXPECT_TRUE(object("/PlayScreen").activeSelf());
    EXPECT_TRUE(object("/Touch").activeSelf());
    EXPECT_TRUE(imageOn("/StickBase"));
    EXPECT_TRUE(imageOn("/StickKnob"));
}

// The first door in game seconds from the tap; a pause of the game's time holds the whole sequence.
TEST_F(CaptureTest, TheFirstDoorRunsTheCaptureToTheJailOnGameTime) {
    startChapter(1);
    // The chosen enemy also decides which runner is left active at the end, here Runner3.
    prefs().setInt("EnemySelection", 3);
    RayCastingObjects::door_Controller = 1;
    hub().OnclickHitOnGameObjects(1);
    EXPECT_FALSE(object("/PlayScreen").activeSelf());
    EXPECT_FALSE(object("/Disc").activeSelf());
    EXPECT_FALSE(object("/Hands").activeSelf());
    EXPECT_TRUE(cameraOn("/ChaseCam"));
    EXPECT_FALSE(cameraOn("/Player/MainCamera"));
    EXPECT_TRUE(sourceOn(2));
    // No frame has run since the tap, so every delay below is measured from the tap itself.
    const double tap = gameTime();

    stepUntil(tap, 1.0);
    engine_->time().setTimeScale(0.0f);
    // Longer than the whole 16.1 s sequence: a step timed by real time would have happened by now,
    // while the next one is still due at 2 s of game time.
    stepSeconds(30.0f);
    EXPECT_FALSE(sourceOn(3)) << "nothing moves on while the game's time stands still";
    engine_->time().setTimeScale(1.0f);

    struct Mark {
        double at;
        const char* step;
        std::function<bool()> happened;
    };
    // Seconds after the tap, in rising order because stepUntil only moves forward. Each condition
    // names changes that its own step brings about, so it must be false just before the mark and
    // true just after.
    const Mark marks[] = {
        {2.0, "SwitchigLerpCam", [&] { return sourceOn(3); }},
        {5.8, "Hit_Punch_Lough_Sound", [&] { return sourceOn(4); }},
        {6.6, "PlayerFallAnim",
         [&] {
             return object("/Blood").activeSelf() && game::Events_Scripts::bloodScrnContr == 1 &&
                    cameraOn("/FallCam") && !cameraOn("/ChaseCam") &&
                    playing("/FallCam", "player Fall Animation") && playing("/Device13", "Laughing") &&
                    playing("/Device17", "Laughing") && !playing("/Device16", "Laughing");
         }},
        {8.6, "LaughingAnimationChp2", [&] { return playing("/Sleeper1", "Laughing"); }},
        {13.1, "FadingIn",
         [&] {
             // The request is read from the counter, together with the move to the jail and the
             // record in the prefs.
             return FadeManager::fadeIn == 1 && at("/Player", "/JailPoint") &&
                    object("/Hands").activeSelf() && prefs().getInt("GoesToJailLev1") == 1;
         }},
        {16.1, "FadeingOut",
         [&] {
             return FadeManager::fadeOut == 1 && playing("/Door0", "Close All") &&
                    object("/PlayScreen").activeSelf() && object("/Disc").activeSelf() &&
                    cameraOn("/Player/MainCamera") && !cameraOn("/FallCam") && sourceOn(1) && sourceOn(5);
         }},
    };
    for (const Mark& mark : marks) {
        // Counting from tap + 1.0 and taking 1.0 off again gives mark.at after the tap. For 5.8
        // the checks fall at 5.75 s and 5.85 s, so a step that comes early fails as surely as a
        // late one. The paused stretch adds nothing, as game time stood still.
        stepUntil(tap + 1.0, mark.at - 1.0 - 0.05);
        EXPECT_FALSE(mark.happened()) << mark.step << " before " << mark.at << " s";
        stepUntil(tap + 1.0, mark.at - 1.0 + 0.05);
        EXPECT_TRUE(mark.happened()) << mark.step << " at " << mark.at << " s";
    }
    EXPECT_FLOAT_EQ(object("/Source1").get<engine::AudioSource>().volume(), 0.2f);
    for (int runner = 0; runner < 4; ++runner)
        EXPECT_EQ(object("/Runner" + std::to_string(runner)).activeSelf(), runner == 3) << runner;
}

TEST_F(CaptureTest, ChapterTwoFadesIntoItsOwnJailAndCountsATryOff) {
    // The round with the ad comes first and creates the controller; the second round reuses it
    // with the flag off.
    for (int showingAd : {1, 0}) {
        startChapter(2);
        if (showingAd == 1) addAdController();
        // Cleared after the setup, so that only the requests made by FadingIn count: two with the
        // flag at 1, one with it at 0.
        engine::Log::clear();
        RayCastingObjects::isShowingAD = showingAd;
        game::DogAttack::tryLeftCounter = 3;
        hub().FadingIn();
        EXPECT_EQ(FadeManager::fadeIn, 1);
        EXPECT_TRUE(at("/Player", "/JailPointChap2"));
        EXPECT_FLOAT_EQ(game::DogAttack::tryLeftCounter, 2.0f);
        EXPECT_EQ(RayCastingObjects::_2ndChapJailCont, 1);
        // The tries check asks for one of its own; the controller outlives the first round's scene.
        EXPECT_EQ(interstitialsAsked(), std::size_t(showingAd + 1)) << showingAd;
        // In chapter 1 this call follows the fade by 3 s; here it must not be pending.
        EXPECT_FALSE(hub().isInvoking(&RayCastingObjects::FadeingOut)) << "the hunters take the recovery on";
    }
}

TEST_F(CaptureTest, ChapterTwosPunchLeadsToTheFadeOnTheSameTimes) {
    startChapter(2);
    // Enters the chain at the punch, which chapter 1 reaches 5.8 s after the tap. The blood
    // follows 0.8 s later and the fade 7.3 s later, matching 6.6 s and 13.1 s there; the checks
    // lie 0.05 s to either side.
    hub().Hit_Punch_Lough_Sound();
    const double punch = gameTime();
    stepUntil(punch, 0.75);
    EXPECT_FALSE(object("/Blood").activeSelf());
    stepUntil(punch, 0.85);
    EXPECT_TRUE(object("/Blood").activeSelf());
    EXPECT_FALSE(cameraOn("/FallCam")) << "the fall camera is chapter 1's";
    stepUntil(punch, 7.25);
    EXPECT_EQ(FadeManager::fadeIn, 0);
    stepUntil(punch, 7.35);
    EXPECT_EQ(FadeManager::fadeIn, 1);
}

TEST_F(CaptureTest, TheDecoyPromptSwapsTheLookedAtDecoyForTheKeyInHand) {
    startChapter(1);
    // The case without a decoy comes first, while the key in hand is still hidden, so a wrong swap
    // would show.
    lookAt("/Sky");
    hub().HandGuiDummy();
    EXPECT_FALSE(object("/Player/KeyInHand").activeSelf()) << "a tap on nothing changes nothing";
    lookAt("/Decoy");
    hub().HandGuiDummy();
    EXPECT_FALSE(object("/Decoy").activeSelf());
    EXPECT_TRUE(object("/Player/KeyInHand").activeSelf());
    EXPECT_EQ(RayCastingObjects::swichsCounter, 0);
}

} // namespace
