/*
 * Checks the event panels and what hangs on them: the disc that opens and shuts them, the end of
 * chapter one, the blood overlay, the torch button and the hand-over from the intro cameras. Much
 * of the state under test sits in static fields of the game classes, so a test first loads a
 * chapter, then writes the fields it needs, calls a handler or steps frames, and reads the result
 * from the scene. Panels are compared as the full list of those shown, so one left open by mistake
 * fails a test as surely as a missing one.
 */
#include "ProgressKeys.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/world/SceneManager.h"
#include "hud/support/HudSceneFixture.h"
#include "interaction/DiscPopInOut.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "menu/Menu_S.h"

#include <vector>

using game::Events_Scripts;
using game::GamePlay;
using game::RayCastingObjects;

class EventPanelsTest : public hud_testing::HudSceneFixture {
protected:
    Events_Scripts& events() { return component<Events_Scripts>("/Events"); }
    game::DiscPopInOut& disc() { return component<game::DiscPopInOut>("/DiscOuter"); }
    float bloodAlpha() { return component<engine::Image>("/Blood").color.a; }
    // Stands in for a hunter's blow: the overlay is made active and bloodScrnContr set to 1, and
    // the fade then runs in the frames that follow.
    void hit() {
        object("/Blood").setActive(true);
        Events_Scripts::bloodScrnContr = 1;
    }
    engine::AnimationState& torchClip() {
        return *component<engine::Animation>("/Torches").state("Torch_ON_OFF");
    }
    bool cameraOn(const std::string& path) { return component<engine::Camera>(path).enabled(); }
};

TEST_F(EventPanelsTest, PopOutShowsTheObjectivePanelOrTheKeyPanelWhileATapIsPending) {
    startChapter(1);
    struct Case {
        int discHandler;
        int discSwicher;
        std::vector<int> panels;
    };
    // With the switch at 1, objectives from 3 to 18 open the panel seven further on, such as 3 to
    // 10 and 18 to 25; objective 0 opens panel 1, and 1 and 2 share panel 9. Objectives outside 0
    // to 18 open none. With any other switch value tried here panel 26 opens, whatever the
    // objective.
    const std::vector<Case> cases = {
        {0, 1, {1}}, {1, 1, {9}}, {2, 1, {9}},  {3, 1, {10}}, {8, 1, {15}},  {18, 1, {25}},
        {19, 1, {}}, {-1, 1, {}}, {0, 0, {26}}, {5, 0, {26}}, {19, 2, {26}},
    };
    for (const Case& c : cases) {
        object("/Panel4").setActive(true); // a panel left open from before
        RayCastingObjects::discHandler = c.discHandler;
        RayCastingObjects::discSwicher = c.discSwicher;
        events().OnClick_DiscPopOut();
        EXPECT_EQ(shownPanels(), c.panels) << "objective " << c.discHandler << ", switch " << c.discSwicher;
        // The objective is copied even when it has no panel, as in the rows for 19 and -1.
        EXPECT_EQ(Events_Scripts::discHandlerThis, c.discHandler);
    }
}

TEST_F(EventPanelsTest, PopInShutsThePanelsAndInChapterTwoWarnsOnceHeIsComing) {
    for (int chapter : {1, 2}) {
        startChapter(chapter);
        // Set to 1 for both chapters, so that the chapter alone decides whether the warning, panel
        // 5, appears. Panel 12 must be shut in either case.
        Events_Scripts::heIsCmngCntr = 1;
        object("/Panel12").setActive(true);
        events().OnClick_DiscPopIN();
        EXPECT_EQ(shownPanels(), chapter == 2 ? std::vector<int>{5} : std::vector<int>{}) << chapter;
    }
    // The loop ends with chapter two loaded and panel 5 open. With the counter at 0, the next
    // pop-in shuts that panel and gives no new warning.
    Events_Scripts::heIsCmngCntr = 0;
    events().OnClick_DiscPopIN();
    EXPECT_TRUE(shownPanels().empty());
}

TEST_F(EventPanelsTest, TheDiscSwapsItsButtonsAndInChapterThreeLeavesThePanelsAlone) {
    startChapter(1);
    object("/DiscOuter").setActive(true);
    auto& clips = component<engine::Animation>("/DiscOuter");
    RayCastingObjects::discHandler = 4;
    RayCastingObjects::discSwicher = 1;
    disc().OnclickDisc_PopOut();
    EXPECT_TRUE(shown("/DiscOuter/PopIn"));
    EXPECT_FALSE(shown("/DiscOuter/PopOut"));
    EXPECT_TRUE(clips.isPlaying("Disc pop out"));
    // Objective 4 with the switch at 1 opens panel 4 + 7 = 11.
    EXPECT_EQ(shownPanels(), std::vector<int>{11});
    disc().OnclickDisc_PopIn();
    EXPECT_FALSE(shown("/DiscOuter/PopIn"));
    EXPECT_TRUE(shown("/DiscOuter/PopOut"));
    EXPECT_TRUE(clips.isPlaying("Disc pop in"));
    EXPECT_TRUE(shownPanels().empty());

    // The scene is still chapter one's; this flag is what makes the disc leave the panels alone.
    // Its buttons go on swapping, while panel 7 stays open through both the pop-out and the
    // pop-in.
    RayCastingObjects::makeItFALSE = 1;
    object("/Panel7").setActive(true);
    disc().OnclickDisc_PopOut();
    EXPECT_TRUE(shown("/DiscOuter/PopIn"));
    EXPECT_EQ(shownPanels(), std::vector<int>{7});
    disc().OnclickDisc_PopIn();
    EXPECT_EQ(shownPanels(), std::vector<int>{7});
}

// The end point: fade and Gui_OFF at once, message 3 at 3 s, every panel shut at 8 s, message 4 at 10 s, the
// menu at 15 s.
TEST_F(EventPanelsTest, ChapterOneCompletesOnceOnAFixedTimeline) {
    startChapter(1);
    Events_Scripts::jailCounter = 1.3f;
    object("/DiscOuter").setActive(true);
    prefs().setInt(game::keys::kCoins, 40);
    // The end point is at z = 20. Here the player is 1.4 short of it, beyond the 1.3 put in
    // jailCounter; at 18.75 the gap is 1.25, which is within it.
    object("/Player").transform().setPosition({0, 0, 18.6f});
    step();
    EXPECT_TRUE(shown("/DiscOuter")) << "1.4 from the end point is not there yet";
    object("/Player").transform().setPosition({0, 0, 18.75f});
    step();
    EXPECT_FLOAT_EQ(Events_Scripts::jailCounter, -1.0f);
    EXPECT_FALSE(shown("/DiscOuter"));
    EXPECT_EQ(prefs().getInt(game::keys::chapterUnlock(1)), 1);
    // The stored 40 coins plus 100 for finishing the chapter.
    EXPECT_EQ(prefs().getInt(game::keys::kCoins), 140);
    EXPECT_EQ(game::FadeManager::fadeIn, 0) << "taken by the fade manager";
    EXPECT_TRUE(component<game::FadeManager>("/Fade").isShowing);

    object("/Player").transform().setPosition({0, 0, 20});
    // Steps on from the previous call, so the waits add up: 2.9, 3.1, 7.9, 8.1, 9.9, 10.1 and 14.9
    // s, then 15.1 s with the last step. Each event is thus bracketed by a look 0.1 s before and
    // 0.1 s after it.
    const auto panelsAfter = [&](float seconds) {
        stepSeconds(seconds);
        return shownPanels();
    };
    EXPECT_TRUE(panelsAfter(2.9f).empty());
    EXPECT_EQ(prefs().getInt(game::keys::kCoins), 140) << "standing on the end point pays once";
    EXPECT_EQ(panelsAfter(0.2f), std::vector<int>{3}) << "3 s";
    EXPECT_EQ(Events_Scripts::discCounter, 1);
    EXPECT_EQ(panelsAfter(4.8f), std::vector<int>{3});
    EXPECT_TRUE(panelsAfter(0.2f).empty()) << "8 s";
    EXPECT_TRUE(panelsAfter(1.8f).empty());
    EXPECT_EQ(panelsAfter(0.2f), std::vector<int>{4}) << "10 s";
    EXPECT_EQ(panelsAfter(4.8f), std::vector<int>{4});
    EXPECT_EQ(scenes().activeBuildIndex(), 1);
    stepSeconds(0.2f);
    EXPECT_EQ(scenes().activeBuildIndex(), 0) << "15 s: the menu";
    EXPECT_EQ(game::Menu_S::MenuItemCounter, 1);
}

TEST_F(EventPanelsTest, TheBloodOverlayFadesByFramesAndAHitMidFadeGoesOnFromItsAlpha) {
    startChapter(1);
    EXPECT_FLOAT_EQ(events()._color.a, 0.5f) << "the first fade starts from the overlay's own colour";
    hit();
    // Twenty frames take 0.01 of alpha each, from 0.5 to 0.3. They last 5 s in all, and the frames
    // of 0.001 s further down fade by the same amount each, which shows that time plays no part.
    for (int frame = 0; frame < 20; ++frame)
        engine_->step(0.25f); // frames, whatever their length
    EXPECT_NEAR(bloodAlpha(), 0.3f, 1e-4f);
    // The overlay is at 0.3 here. Going on from there, 30 frames bring it to about 0; a restart
    // from 0.5 or 1 would leave it clearly visible.
    hit();
    for (int frame = 0; frame < 30; ++frame)
        engine_->step(0.001f);
    EXPECT_NEAR(bloodAlpha(), 0.0f, 1e-4f);
    EXPECT_TRUE(shown("/Blood"));
    step(); // 0.5 in steps of 0.01 ends on the 51st frame, a rounding below 0
    EXPECT_FALSE(shown("/Blood"));
    EXPECT_EQ(Events_Scripts::bloodScrnContr, 0);
    // Alpha is put back to 1 as the overlay is hidden, so the next fade takes 101 frames instead
    // of 51.
    EXPECT_FLOAT_EQ(bloodAlpha(), 1.0f);

    hit();
    step(100);
    EXPECT_TRUE(shown("/Blood")) << "every later fade starts from 1";
    step();
    EXPECT_FALSE(shown("/Blood"));
}

TEST_F(EventPanelsTest, TheTorchButtonSwitchesOffAndOnAndOnlyClicksOnOtherValues) {
    startChapter(1);
    EXPECT_EQ(Events_Scripts::torchOnOff, 1);
    events().OnclickTorchTurn_ONOFF();
    EXPECT_EQ(Events_Scripts::torchOnOff, 0);
    EXPECT_EQ(GamePlay::lightLifeCntroler, 0);
    // Switching off plays the clip forwards from its start. Switching on, below, plays the same
    // clip backwards from 0.833, so speed and time are both checked for each direction.
    EXPECT_FLOAT_EQ(torchClip().speed(), 1.0f);
    EXPECT_FLOAT_EQ(torchClip().time(), 0.0f);
    EXPECT_TRUE(torchClip().enabled());
    step(60);

    events().OnclickTorchTurn_ONOFF();
    EXPECT_EQ(Events_Scripts::torchOnOff, 1);
    EXPECT_EQ(GamePlay::lightLifeCntroler, 1);
    EXPECT_FLOAT_EQ(torchClip().speed(), -1.0f);
    EXPECT_FLOAT_EQ(torchClip().time(), 0.833f);
    EXPECT_TRUE(torchClip().enabled());
    step(60);

    // Taken after the frames above have moved the clip, so that a click which wrongly restarted it
    // would show as a changed time.
    const float timeBefore = torchClip().time();
    Events_Scripts::torchOnOff = 2;
    events().OnclickTorchTurn_ONOFF();
    EXPECT_EQ(Events_Scripts::torchOnOff, 2);
    EXPECT_EQ(GamePlay::lightLifeCntroler, 1);
    EXPECT_FLOAT_EQ(torchClip().speed(), -1.0f);
    EXPECT_FLOAT_EQ(torchClip().time(), timeBefore);
}

TEST_F(EventPanelsTest, SkippingTheIntroHandsOverToThePlayCamera) {
    startChapter(1);
    // Being 0 before the skip, the value 1 read afterwards can only come from Onclick_Skip.
    EXPECT_EQ(game::FadeManager::fadeOut, 0) << "the scene's own fade from black is under way";
    events().Onclick_Skip(0);
    EXPECT_EQ(game::FadeManager::fadeOut, 1);
    for (const char* intro : {"/IntroCam0", "/IntroCam1", "/IntroCam2"})
        EXPECT_FALSE(cameraOn(intro)) << intro;
    EXPECT_TRUE(cameraOn("/MainCamera"));
    EXPECT_FALSE(shown("/SkipBtn"));
    EXPECT_TRUE(shown("/DiscOuter"));
    EXPECT_TRUE(shown("/DiscOuter/PopIn"));
    EXPECT_EQ(shownPanels(), std::vector<int>{1});
    // The music changes over with the camera: source 0 goes off and source 1 comes on.
    EXPECT_FALSE(component<engine::AudioSource>("/Source0").enabled());
    EXPECT_TRUE(component<engine::AudioSource>("/Source1").enabled());
    for (const char* intro : {"/IntroObject1", "/IntroObject2", "/IntroObject3"})
        EXPECT_FALSE(shown(intro)) << intro;
}

TEST_F(EventPanelsTest, InChapterOneTheIntroCamerasWatchTheIntroObject) {
    startChapter(1);
    const glm::vec3 camera = object("/IntroCam1").transform().position();
    const glm::vec3 toTarget = glm::normalize(object("/IntroObject2").transform().position() - camera);
    // The dot product of two unit vectors is 1 when they point the same way; this tolerance allows
    // the camera to be less than one degree off its target.
    EXPECT_NEAR(glm::dot(object("/IntroCam1").transform().forward(), toTarget), 1.0f, 1e-4f);
}

TEST_F(EventPanelsTest, ChapterTwoStartsOnThePlayCameraWithoutTheSkipButton) {
    startChapter(2);
    EXPECT_FALSE(shown("/SkipBtn"));
    // Checks the whole objects, not just their Camera components as the skip test does: in chapter
    // two the intro cameras are inactive altogether.
    for (const char* intro : {"/IntroCam0", "/IntroCam1", "/IntroCam2"})
        EXPECT_FALSE(shown(intro)) << intro;
    EXPECT_TRUE(shown("/MainCamera"));
    EXPECT_EQ(events().gmply.get(), &component<GamePlay>("/Hud"));
}
