/*
 * Drives the play screen's HUD through whole chapter scenes: pausing and resuming, the countdown
 * to the menu, the torch battery and the clear screen. Paused takes a command value, changes the
 * screens at once and leaves slower effects, such as freezing time, to delayed calls. The tests
 * therefore check just before and just after each delay falls due. Battery charge and level
 * progress live in the prefs, which tests write to set a case up and read to see the result.
 */
#include "interaction/GamePlay.h"

#include "ProgressKeys.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SceneManager.h"
#include "hud/support/HudSceneFixture.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"

#include <string>

using game::GamePlay;

class GamePlayTest : public hud_testing::HudSceneFixture {
protected:
    GamePlay& hud() { return component<GamePlay>("/Hud"); }
    float timeScale() { return engine_->time().timeScale(); }
    double gameTime() { return engine_->time().time(); }
    bool joystickOn() { return component<engine::Image>("/Stick").enabled(); }
    float battery(int torch) { return prefs().getFloat(game::keys::lightLife(torch)); }
    bool lightOn(int torch) { return shown("/Torches/Torch" + std::to_string(torch) + "/Light"); }
    // Tests call this before startChapter, so the scene starts with the torch and its charge in
    // place. With two calls the last one decides the selected torch, while both charges stay
    // stored.
    void selectTorch(int torch, float battery) {
        prefs().setInt(game::keys::kLights, torch);
        prefs().setFloat(game::keys::lightLife(torch), battery);
    }
};

TEST_F(GamePlayTest, TheSceneStartsWithThePlayScreenHiddenAndTheLookAreaBackAfterOneSecond) {
    prefs().setInt(game::keys::kLights, 3);
    startChapter(1);
    EXPECT_FALSE(shown("/PlayScreen"));
    EXPECT_FALSE(joystickOn());
    EXPECT_FALSE(shown("/Touch"));
    EXPECT_EQ(GamePlay::my_Scene, 1);
    for (int torch = 0; torch < 5; ++torch)
        EXPECT_EQ(shown("/Torches/Torch" + std::to_string(torch)), torch == 3) << torch;
    stepSeconds(1.0f);
    EXPECT_TRUE(shown("/Touch"));
}

TEST_F(GamePlayTest, PauseShowsItsScreenAtOnceAndFreezesTheGameTwoAndAHalfSecondsLater) {
    startChapter(1);
    // Switched on by hand, so that hiding it on pause and showing it on resume are both visible
    // changes.
    object("/DiscOuter").setActive(true);
    hud().Paused(GamePlay::kPause);
    EXPECT_TRUE(shown("/Pause"));
    EXPECT_FALSE(shown("/PlayScreen"));
    EXPECT_FALSE(shown("/DiscOuter"));
    EXPECT_FALSE(joystickOn());
    // The freeze is due 2.5 s after the pause: at 2.4 s time still runs, at 2.6 s it stands still.
    stepSeconds(2.4f);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    const double frozenAt = gameTime();
    // Frames go on running at time scale 0; only the game clock stops.
    stepSeconds(3.0f);
    EXPECT_DOUBLE_EQ(gameTime(), frozenAt);

    hud().Paused(GamePlay::kResume);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(shown("/Pause"));
    EXPECT_TRUE(shown("/PlayScreen"));
    EXPECT_TRUE(shown("/Touch"));
    EXPECT_TRUE(shown("/DiscOuter"));
    EXPECT_TRUE(joystickOn());
}

TEST_F(GamePlayTest, ResumingBeforeTheFreezeCancelsIt) {
    startChapter(1);
    hud().Paused(GamePlay::kPause);
    stepSeconds(1.0f);
    hud().Paused(GamePlay::kResume);
    // The pending timecontrols call is what would stop time, so resume has to remove it as well as
    // restore the screens.
    EXPECT_FALSE(hud().isInvoking(&GamePlay::timecontrols));
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    // Two pauses one second apart leave two freezes pending. Resume must drop both, and the 3 s
    // wait outlasts the later one.
    hud().Paused(GamePlay::kPause);
    stepSeconds(1.0f);
    hud().Paused(GamePlay::kPause);
    hud().Paused(GamePlay::kResume);
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "a second pause's freeze goes with the first";
}

TEST_F(GamePlayTest, TheClearScreenLeavesTheLookAreaAloneAndResumeHidesIt) {
    startChapter(1);
    // The look area returns one second into the scene. Without this wait it would be hidden anyway
    // and could not show that the clear screen leaves it alone.
    stepSeconds(1.0f);
    hud().Paused(GamePlay::kClearScreen);
    EXPECT_TRUE(shown("/Clear"));
    EXPECT_FALSE(shown("/PlayScreen"));
    EXPECT_TRUE(shown("/Touch"));
    hud().Paused(7);
    EXPECT_TRUE(shown("/Clear")) << "an unknown value only clicks";
    hud().Paused(GamePlay::kResume);
    EXPECT_FALSE(shown("/Clear"));
}

TEST_F(GamePlayTest, TheCountdownRunsFromNineToZeroInFifteenSecondsAndThenGoesToTheMenu) {
    startChapter(1);
    // Setting the counter to 1 starts the countdown; it goes back to 0 by itself when the text
    // reaches 0.
    GamePlay::counDownCntroler = 1;
    step();
    EXPECT_EQ(component<engine::Text>("/CountDown").text, "9");
    stepSeconds(14.0f);
    EXPECT_EQ(component<engine::Text>("/CountDown").text, "1");
    EXPECT_EQ(GamePlay::counDownCntroler, 1);
    stepSeconds(1.0f);
    EXPECT_EQ(component<engine::Text>("/CountDown").text, "0");
    EXPECT_EQ(GamePlay::counDownCntroler, 0);
    // The fade has already taken the request, which puts the counter back to 0. isShowing tells
    // this fade from the scene's opening one, where it is false.
    EXPECT_EQ(game::FadeManager::fadeIn, 0);
    EXPECT_TRUE(component<game::FadeManager>("/Fade").isShowing) << "the screen fades to black";
    // The menu, build index 0, loads 3 s after the countdown ends: not yet at 2.9 s, done at 3.1
    // s.
    stepSeconds(2.9f);
    EXPECT_EQ(scenes().activeBuildIndex(), 1);
    stepSeconds(0.2f);
    EXPECT_EQ(scenes().activeBuildIndex(), 0);
}

// Pressed after the freeze, or before it while the freeze is still pending.
TEST_F(GamePlayTest, TheMenuButtonWorksFromAPauseFrozenOrNot) {
    // With 3 s the 2.5 s freeze has happened; with 1 s it is still due in 1.5 s, inside the 3 s
    // wait for the menu. If it were left pending, time would stop and the menu would not load.
    for (const float pausedFor : {3.0f, 1.0f}) {
        startChapter(1);
        hud().Paused(GamePlay::kPause);
        stepSeconds(pausedFor);
        hud().Paused(GamePlay::kBackToMenu);
        EXPECT_FLOAT_EQ(timeScale(), 1.0f) << pausedFor;
        stepSeconds(3.1f);
        EXPECT_EQ(scenes().activeBuildIndex(), 0) << pausedFor;
    }
}

TEST_F(GamePlayTest, RestartReloadsTheScene) {
    startChapter(1);
    // The pause screen is shown by hand, so finding it hidden afterwards proves the scene was
    // loaded afresh, as the build index alone stays 1.
    object("/Pause").setActive(true);
    hud().Paused(GamePlay::kRestart);
    step();
    EXPECT_EQ(scenes().activeBuildIndex(), 1);
    EXPECT_FALSE(shown("/Pause"));
}

TEST_F(GamePlayTest, TheBatteryDrainsPerSecondOfGameTimeUnderItsOwnTorchsKey) {
    selectTorch(2, 0.5f);
    // Torch 4 is selected last and is the one in use; torch 2's charge is there to show that it
    // stays untouched.
    selectTorch(4, 0.8f);
    startChapter(1);
    stepSeconds(10.0f);
    // Ten seconds at 0.002 per second take 0.02, so about 0.78 is left, less one frame's drain.
    EXPECT_NEAR(battery(4), 0.8f - 0.002f * (10.0f + kFrame), 1e-5f) << "the start frame drains too";
    EXPECT_FLOAT_EQ(battery(2), 0.5f);
    EXPECT_FLOAT_EQ(component<engine::Image>("/BatteryGauge").fillAmount(), battery(4));
    EXPECT_TRUE(lightOn(4));
    EXPECT_FALSE(shown("/BatteryVideo"));

    engine_->time().setTimeScale(0.0f);
    const float paused = battery(4);
    stepSeconds(5.0f);
    EXPECT_FLOAT_EQ(battery(4), paused) << "a paused game does not drain";
}

TEST_F(GamePlayTest, ABatteryAtExactlyZeroIsEmptyAndLeftOnKeepsDraining) {
    prefs().setInt(game::keys::kLights, 1);
    startChapter(1);
    // With time stopped the step drains nothing, so the charge is exactly 0 when it is checked.
    // Otherwise the frame would take it below 0 and the boundary would go untested.
    engine_->time().setTimeScale(0.0f);
    prefs().setFloat(game::keys::lightLife(1), 0.0f);
    step();
    EXPECT_FLOAT_EQ(battery(1), 0.0f);
    EXPECT_FALSE(lightOn(1));
    EXPECT_TRUE(shown("/BatteryVideo"));
    EXPECT_FLOAT_EQ(component<engine::Image>("/BatteryGauge").fillAmount(), 0.0f);

    engine_->time().setTimeScale(1.0f);
    step(60);
    EXPECT_LT(battery(1), 0.0f) << "not clamped";
}

TEST_F(GamePlayTest, WithTheTorchOffNothingOfTheBatteryIsTouched) {
    // At 0.002 per second this charge lasts half a second, so the battery is empty and its offer
    // is up after one second.
    selectTorch(0, 0.001f);
    startChapter(1);
    stepSeconds(1.0f);
    ASSERT_TRUE(shown("/BatteryVideo"));
    component<game::Events_Scripts>("/Events").OnclickTorchTurn_ONOFF();
    // Written after the torch is off: neither the drain, the gauge nor the offer may react to the
    // new charge.
    prefs().setFloat(game::keys::lightLife(0), 0.7f);
    stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(battery(0), 0.7f);
    EXPECT_TRUE(shown("/BatteryVideo")) << "the empty battery's offer stays up";
    EXPECT_FALSE(lightOn(0));
    EXPECT_LT(component<engine::Image>("/BatteryGauge").fillAmount(), 0.7f);
}

TEST_F(GamePlayTest, TheBatteryVideoRefillsTheTorchAndSwitchesItOn) {
    selectTorch(3, 0.0f);
    startChapter(1);
    // The torch is turned off first, so that the refill can be seen to switch it on again.
    component<game::Events_Scripts>("/Events").OnclickTorchTurn_ONOFF();
    hud().CallRewarVideoBatteryCharge();
    EXPECT_EQ(GamePlay::counterBatteryLife, 1);
    hud().WatchVideoToGetFreeBatteryLife();
    EXPECT_FLOAT_EQ(battery(3), 1.0f);
    EXPECT_EQ(game::Events_Scripts::torchOnOff, 1);
    EXPECT_EQ(GamePlay::lightLifeCntroler, 1);
    // The refill only sets the charge and the flags; the light and the offer follow on the next
    // frame.
    step();
    EXPECT_TRUE(lightOn(3));
    EXPECT_FALSE(shown("/BatteryVideo"));
}

TEST_F(GamePlayTest, TheClearScreenRecordsTheLevelOncePerScene) {
    startChapter(1);
    hud().ClearCall();
    EXPECT_TRUE(shown("/Clear"));
    EXPECT_EQ(prefs().getInt(game::keys::kLock), 1);
    EXPECT_EQ(GamePlay::CallClear, 0);
    // A marker value no call here would write: if the second ClearCall recorded again, it would
    // turn back into 1.
    prefs().setInt(game::keys::kLock, 7);
    object("/Clear").setActive(false);
    hud().ClearCall();
    EXPECT_TRUE(shown("/Clear"));
    EXPECT_EQ(prefs().getInt(game::keys::kLock), 7);

    // Loading the scene arms the record again, and the chosen chapter is still 1, so the marker 7
    // is replaced by 1.
    load("Levels");
    step();
    hud().ClearCall();
    EXPECT_EQ(prefs().getInt(game::keys::kLock), 1) << "a new scene records again";
}
