/*
 * These tests cover what a tap on the key prompt or the door prompt does to the chain of keys and
 * doors. Taking a key turns the current step, swichsCounter, into the number of the door it opens,
 * door_Controller, and moves the step on. A door tap then opens that door, uses the number up and
 * starts what belongs to it, such as the cleared-objective screen, a cinematic or a changed hint.
 * Since this state is class-wide, the helpers set step or door number just before each tap, and
 * table tests restart the chapter for each row.
 */
#include "ads/Hints.h"
#include "chapters/GameComplete.h"
#include "enemies/DogAttack.h"
#include "enemies/dogAreaAmb.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "interaction/Events_Scripts.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/WayPointerController.h"
#include "interaction/support/HubFixture.h"

#include <optional>

using game::DogAttack;
using game::RayCastingObjects;
using Strings = std::vector<std::string>;

namespace {

// The argument of OnclickHitOnGameObjects picks the branch: 0 takes a key, 1 tries a door, and
// another value such as 2 runs just the steps common to both.
constexpr int kKeyPrompt = 0;
constexpr int kDoorPrompt = 1;

class KeysAndDoorsTest : public hub_testing::HubFixture {
protected:
    // Also called inside the table loops to give a row a fresh scene. The tries are set to 4, the
    // value with which door 2 shows the key rack; with 3 it stays hidden.
    void SetUp() override {
        startChapter(1);
        DogAttack::tryLeftCounter = 4;
    }
    // A key taken from the ring at the given step of the chain.
    void takeKeyAt(int step) {
        // The tap takes whatever the look ray last hit, so the look has to come before it.
        lookAt("/Key");
        RayCastingObjects::swichsCounter = step;
        hub().OnclickHitOnGameObjects(kKeyPrompt);
    }
    // No look is needed, because the door is chosen by its number and not by what the player
    // faces.
    void tapDoorWith(int door) {
        RayCastingObjects::door_Controller = door;
        hub().OnclickHitOnGameObjects(kDoorPrompt);
    }
    // Tells right after the tap whether the cleared-objective sequence began; the screen itself
    // appears only two seconds later. The baby cinematic can hide the play screen too, so the dog
    // is checked as well.
    bool clearScreenStarted() { return !object("/Dog").activeSelf() && !object("/PlayScreen").activeSelf(); }
};

TEST_F(KeysAndDoorsTest, AKeyTakenAtEachStepSetsTheDoorItOpensAndTheNextStep) {
    struct Case {
        int step;
        int doorAfter; // door_Controller starts at 0
        int stepAfter;
    };
    // Steps 0 to 7 give door step + 1 and move on by one, so step 3 gives door 4 and step 4. Step
    // 8 opens no door and falls back to 6, step 9 gives door 9 and stays, and values outside the
    // chain change nothing.
    const Case cases[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 4, 4}, {4, 5, 5},   {5, 6, 6},
                          {6, 7, 7}, {7, 8, 8}, {8, 0, 6}, {9, 9, 9}, {10, 0, 10}, {-1, 0, -1}};
    for (const Case& c : cases) {
        SetUp();
        // Zeroed for each row, so a 1 can only come from this row's tap.
        game::dogAreaAmb::babyCryConter = 0;
        takeKeyAt(c.step);
        EXPECT_EQ(RayCastingObjects::door_Controller, c.doorAfter) << "step " << c.step;
        EXPECT_EQ(RayCastingObjects::swichsCounter, c.stepAfter) << "step " << c.step;
        // Step 7 alone arms the golden key hint. Step 9 alone counts an objective, sets
        // ActivationDistance to 2 and raises the baby cry counter; in the other rows these keep
        // their starting values.
        EXPECT_EQ(RayCastingObjects::hintingGoldKeyContr, c.step == 7 ? 1 : 0) << "step " << c.step;
        EXPECT_EQ(RayCastingObjects::discHandler, c.step == 9 ? 1 : 0) << "step " << c.step;
        EXPECT_EQ(RayCastingObjects::discSwicher, c.step == 9 ? 1 : 0) << "step " << c.step;
        EXPECT_EQ(DogAttack::ActivationDistance, c.step == 9 ? 2 : -1) << "step " << c.step;
        EXPECT_EQ(game::dogAreaAmb::babyCryConter, c.step == 9 ? 1 : 0) << "step " << c.step;
    }
}

TEST_F(KeysAndDoorsTest, ATakenKeyRidesAtTheHoldPointAndNoLongerStopsTheRay) {
    game::WayPointerController::PointerControler = 1;
    engine::GameObject& key = object("/Key");
    takeKeyAt(0);
    EXPECT_EQ(RayCastingObjects::goInfoKey1.get(), &key);
    // The key hangs on the camera, so it follows the view, but it is placed at the separate hold
    // point.
    EXPECT_EQ(key.transform().parent(), &object("/Player/MainCamera").transform());
    EXPECT_EQ(key.transform().position(), object("/Player/Hold").transform().position());
    EXPECT_FALSE(key.get<engine::BoxCollider>().enabled());
    EXPECT_EQ(shownPrompts(), Strings{}) << "the tap hides the key and door prompts";
    EXPECT_FALSE(object("/HintButton").activeSelf());
    EXPECT_FALSE(object("/HintEffect").activeSelf());
    EXPECT_FALSE(object("/Meter").activeSelf());
    EXPECT_EQ(game::WayPointerController::PointerControler, 0);
    // The next frame casts the ray again. With the key's collider off, the ray must pass through
    // what the player carries.
    step();
    EXPECT_NE(hub().hit.gameObject.get(), &key);
}

TEST_F(KeysAndDoorsTest, AKeyOfAnotherColliderShapeNoLongerStopsTheRayOnceTaken) {
    engine::GameObject& key = object("/Key");
    // The box is switched off and a sphere takes its place, so taking the key has to disable the
    // collider it really has. Turning off just a box would leave the carried key blocking the ray.
    key.get<engine::BoxCollider>().setEnabled(false);
    auto& sphere = key.addComponent<engine::SphereCollider>();
    step();
    takeKeyAt(0);
    EXPECT_FALSE(sphere.enabled());
    step();
    EXPECT_NE(hub().hit.gameObject.get(), &key);
}

TEST_F(KeysAndDoorsTest, AKeyTapOnNothingChangesNoCounter) {
    // Nothing is under the ray here. A real key at step 0 would have given step 1 and door 1.
    lookAt("/Sky");
    hub().OnclickHitOnGameObjects(kKeyPrompt);
    EXPECT_EQ(RayCastingObjects::swichsCounter, 0);
    EXPECT_EQ(RayCastingObjects::door_Controller, 0);
    EXPECT_FALSE(RayCastingObjects::goInfoKey1);
}

TEST_F(KeysAndDoorsTest, AnyOtherPromptValueRunsOnlyTheCommonSteps) {
    game::WayPointerController::PointerControler = 1;
    lookAt("/Key");
    // The common steps clear discSwicher and hide the prompts and the hint button.
    // PointerControler stays at 1, although the key branch would have cleared it, and the door
    // keeps its tag.
    hub().OnclickHitOnGameObjects(2);
    EXPECT_EQ(RayCastingObjects::discSwicher, 0);
    EXPECT_EQ(shownPrompts(), Strings{});
    EXPECT_FALSE(object("/HintButton").activeSelf());
    EXPECT_EQ(RayCastingObjects::swichsCounter, 0);
    EXPECT_FALSE(RayCastingObjects::goInfoKey1);
    EXPECT_EQ(game::WayPointerController::PointerControler, 1);
    EXPECT_TRUE(object("/Door0").compareTag("Door1"));
}

TEST_F(KeysAndDoorsTest, EachDoorNumberOpensItsDoor) {
    struct Case {
        int door;
        const char* element; // the door element that moves, or none
        const char* clip;
        bool keyDestroyed; // above 7 it goes even when no door opens
        bool clearScreen;
    };
    // Two pairs of numbers share a door element: 2 and 3 move /Door1, 5 and 6 move /Door3. Door 4
    // is the one that opens and leaves the key alive, and 10 destroys the key though it opens
    // nothing.
    const Case cases[] = {
        {1, "/Door0", "Open All", true, false},  {2, "/Door1", "Open half Jdoor", true, false},
        {3, "/Door1", "Open All", true, true},   {4, "/Door2", "Open All", false, true},
        {5, "/Door3", "Open All", true, true},   {6, "/Door3", "Open All", true, false},
        {7, "/Door10", "Open All", true, true},  {8, "/Door11", "Open All", true, true},
        {9, "/Door13", "Open All", true, false}, {0, nullptr, nullptr, false, false},
        {-1, nullptr, nullptr, false, false},    {10, nullptr, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // The handle becomes empty once its object is destroyed, so it can be tested after the
        // step below, when a plain reference would dangle.
        engine::Handle<engine::GameObject> key = &object("/Key");
        RayCastingObjects::goInfoKey1 = key;
        tapDoorWith(c.door);
        // A door tap uses the number up whether or not a door opened, so the next tap needs a new
        // key.
        EXPECT_EQ(RayCastingObjects::door_Controller, -1) << "door " << c.door;
        EXPECT_EQ(RayCastingObjects::discHandler, c.element ? 1 : 0) << "door " << c.door;
        EXPECT_EQ(object("/Panel2").activeSelf(), c.element == nullptr)
            << "the locked-door panel, door " << c.door;
        EXPECT_EQ(clearScreenStarted(), c.clearScreen) << "door " << c.door;
        if (c.element) {
            EXPECT_TRUE(playing(c.element, c.clip)) << "door " << c.door;
            // Door 2 only half opens, so its element keeps the door tag and can be tapped again as
            // door 3. The other opened elements lose the tag, and with it their door prompt.
            EXPECT_EQ(object(c.element).tag(), c.door == 2 ? "Door1" : "Untagged") << "door " << c.door;
        }
        step();
        EXPECT_EQ(!key, c.keyDestroyed) << "door " << c.door;
    }
}

TEST_F(KeysAndDoorsTest, DoorTwoHalfOpensTheCellDoorAndDoorThreeOpensItFully) {
    tapDoorWith(2);
    EXPECT_TRUE(playing("/Door1", "Open half Jdoor"));
    EXPECT_TRUE(object("/Device5").activeSelf()) << "the key rack shows on the first try";
    // Looking away shows that the second opening does not depend on facing the door.
    lookAt("/Sky");
    tapDoorWith(3);
    EXPECT_TRUE(playing("/Door1", "Open All"));
    EXPECT_FALSE(playing("/Door1", "Open half Jdoor"));
    EXPECT_TRUE(object("/Door1").compareTag(engine::Tag()));
    EXPECT_FALSE(object("/Device5").activeSelf());
    // The half opening and the full opening each count, although they move the same door.
    EXPECT_EQ(RayCastingObjects::discHandler, 2);
}

TEST_F(KeysAndDoorsTest, TheKeyRackStaysAsItIsAfterACapture) {
    DogAttack::tryLeftCounter = 3;
    tapDoorWith(2);
    EXPECT_FALSE(object("/Device5").activeSelf());
}

TEST_F(KeysAndDoorsTest, TheCellarStairDoorHidesTheHiddenKeyAndItsHints) {
    // Switched on first, so that finding it off afterwards proves the door did it.
    object("/Device7").setActive(true);
    tapDoorWith(4);
    EXPECT_FALSE(object("/Device7").activeSelf());
    // Of the sixteen hint targets just 7, 11 and 15 go dark; the rest must stay on.
    for (int target = 0; target < 16; ++target)
        EXPECT_EQ(object("/HintTarget" + std::to_string(target)).activeSelf(),
                  target != 7 && target != 11 && target != 15)
            << target;
}

TEST_F(KeysAndDoorsTest, TheMasterBedroomDoorCountsTheThirdTask) {
    prefs().setInt("Level2Task3Completed", 2);
    tapDoorWith(8);
    EXPECT_EQ(prefs().getInt("Level2Task3Completed"), 3);
}

TEST_F(KeysAndDoorsTest, ASecondDoorTapInARowFindsTheDoorLocked) {
    tapDoorWith(5);
    EXPECT_FALSE(object("/Panel2").activeSelf());
    // Called without setting a number again. The first tap left door_Controller at -1, so this one
    // takes the locked path and counts no objective.
    hub().OnclickHitOnGameObjects(kDoorPrompt);
    EXPECT_TRUE(object("/Panel2").activeSelf());
    EXPECT_EQ(RayCastingObjects::discHandler, 1);
}

TEST_F(KeysAndDoorsTest, TheLockedDoorPanelClosesAfterThreeSeconds) {
    tapDoorWith(0);
    EXPECT_TRUE(object("/Panel2").activeSelf());
    stepSeconds(2.9f);
    // The closing call is still pending at 2.9 seconds and has run by 3.1, which brackets the
    // three-second delay.
    EXPECT_TRUE(hub().isInvoking(&RayCastingObjects::CloseThings));
    stepSeconds(0.2f);
    EXPECT_FALSE(hub().isInvoking(&RayCastingObjects::CloseThings));
}

TEST_F(KeysAndDoorsTest, TheHintButtonComesBackAfterADoorEarlyInTheChain) {
    struct Case {
        int chapter;
        int step;
        bool shown;
    };
    // The limit depends on the chapter: in chapter 1 step 4 still brings the button back and 5
    // does not, in chapter 2 step 8 does and 9 does not. Step 6 appears for both chapters to show
    // the difference.
    const Case cases[] = {{1, 4, true}, {1, 5, false}, {2, 6, true},
                          {2, 8, true}, {2, 9, false}, {1, 6, false}};
    for (const Case& c : cases) {
        startChapter(c.chapter);
        RayCastingObjects::swichsCounter = c.step;
        // The tap hides the button first and then may bring it back. With -1 no door opens, so the
        // button's return does not hang on an opened door.
        tapDoorWith(-1);
        EXPECT_EQ(object("/HintButton").activeSelf(), c.shown)
            << "chapter " << c.chapter << ", step " << c.step;
    }
}

TEST_F(KeysAndDoorsTest, TheGoldKeyDoorPointsTheNextHintAtTheGoldenKey) {
    startChapter(2);
    // Step 7 yields door 8 and arms hintingGoldKeyContr. Door 8 then moves the hint counter from 0
    // to 13 and clears the flag, so the order of key and door matters.
    takeKeyAt(7);
    EXPECT_EQ(RayCastingObjects::door_Controller, 8);
    game::Hints::additer = 0;
    tapDoorWith(8);
    EXPECT_EQ(game::Hints::additer, 13);
    EXPECT_EQ(RayCastingObjects::hintingGoldKeyContr, 0);
}

TEST_F(KeysAndDoorsTest, TheKeyAfterACaptureInChapterTwoMakesTheStandingJailDoorHittable) {
    struct Case {
        float tries;
        const char* hidden; // what the captures put in the jail door's place and this key takes away
        const char* hittable;
    };
    // With 2 tries left the original jail door goes and its second copy becomes hittable; with 1
    // the second copy goes and the third becomes hittable. With 3 or 0 the original still stands
    // and nothing is hidden.
    const Case cases[] = {{2, "/JailDoor2", "/JailDoor2Copy2"},
                          {1, "/JailDoor2Copy2", "/JailDoor2Copy3"},
                          {3, nullptr, "/JailDoor2"},
                          {0, nullptr, "/JailDoor2"}};
    for (const Case& c : cases) {
        startChapter(2);
        // Given the door tag by hand, so that taking the key can be seen to remove it.
        object("/Door12").setTag("Door1");
        DogAttack::tryLeftCounter = c.tries;
        takeKeyAt(8);
        EXPECT_TRUE(object("/Door12").compareTag(engine::Tag())) << c.tries;
        EXPECT_EQ(object(c.hittable).tag(), "Others2Hit") << c.tries;
        if (c.hidden) {
            EXPECT_FALSE(object(c.hidden).activeSelf()) << c.tries;
        }
        // Step 8 leaves the door number at 0, so passing the current value on must end at the
        // locked-door panel.
        tapDoorWith(RayCastingObjects::door_Controller);
        EXPECT_TRUE(object("/Panel2").activeSelf()) << "this key opens no door, " << c.tries;
    }
}

TEST_F(KeysAndDoorsTest, TheBabyRoomDoorStartsTheBabySeenCinematic) {
    startChapter(2);
    tapDoorWith(9);
    EXPECT_EQ(game::Events_Scripts::heIsCmngCntr, 1);
    EXPECT_TRUE(cameraOn("/BabyCam"));
    EXPECT_FALSE(cameraOn("/Player/MainCamera"));
    EXPECT_FALSE(object("/PlayScreen").activeSelf());
    EXPECT_FALSE(object("/Disc").activeSelf());
    EXPECT_TRUE(sourceOn(2));
    EXPECT_EQ(game::GameComplete::finalDist, 2);
    // The cameras switch with the tap itself, but babyLerpCamContr follows three seconds later;
    // 2.9 and 3.1 seconds lie on either side.
    stepSeconds(2.9f);
    EXPECT_EQ(RayCastingObjects::babyLerpCamContr, 0);
    stepSeconds(0.2f);
    EXPECT_EQ(RayCastingObjects::babyLerpCamContr, 1);
}

TEST_F(KeysAndDoorsTest, TheClearedObjectiveScreenComesTwoSecondsAfterTheDoor) {
    tapDoorWith(3);
    EXPECT_FALSE(object("/Dog").activeSelf());
    EXPECT_FALSE(object("/StickBase").get<engine::Image>().enabled());
    EXPECT_FALSE(object("/StickKnob").get<engine::Image>().enabled());
    // The dog and the stick images go at once, while the screen waits. It is still off at 1.9
    // seconds and on at 2.1.
    stepSeconds(1.9f);
    EXPECT_FALSE(object("/ObjectiveClear").activeSelf());
    stepSeconds(0.2f);
    EXPECT_TRUE(object("/ObjectiveClear").activeSelf());
}

// The screen hid the dog; closing it brings the dog back with the controls, so the hunters' single-instance
// look-ups find it again.
TEST_F(KeysAndDoorsTest, ClosingTheClearedObjectiveScreenBringsTheDogAndTheControlsBack) {
    // Gives the scene a second DogAttack beside the one on /Hunter. While the dog is hidden the
    // look-up skips it and finds the hunter's; after closing, both are found.
    object("/Dog").addComponent<DogAttack>();
    tapDoorWith(3);
    stepSeconds(2.1f);
    EXPECT_EQ(scenes().find<DogAttack>(), &object("/Hunter").get<DogAttack>());
    EXPECT_EQ(run("call /Hub RayCastingObjects.OnclickObjectiveClearClose"), R"({"ok":true})");
    EXPECT_FALSE(object("/ObjectiveClear").activeSelf());
    EXPECT_TRUE(object("/Dog").activeSelf());
    EXPECT_TRUE(object("/PlayScreen").activeSelf());
    EXPECT_TRUE(object("/Touch").activeSelf());
    EXPECT_TRUE(object("/StickBase").get<engine::Image>().enabled());
    EXPECT_TRUE(object("/StickKnob").get<engine::Image>().enabled());
    std::vector<DogAttack*> hunters = scenes().findAll<DogAttack>();
    EXPECT_EQ(hunters.size(), 2u) << "the dog counts again";
}

} // namespace
