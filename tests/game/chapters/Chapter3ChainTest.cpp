// Chapter 3's stage chain, played through in a miniature scene as the player and the scene's buttons run it.
#include "ads/Hints.h"
#include "chapters/support/Chapter3Fixture.h"
#include "enemies/DogAttack.h"
#include "enemies/EnmyRoomSilence.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/RayCastingObjects.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

namespace {

using game::Chapter3Handler;
using game::Hints;

class Chapter3ChainTest : public game_testing::Chapter3Fixture {
protected:
    // The clear screen's Continue: the monster is sent walking, then play resumes.
    void carryOn() {
        handler().EnableMonster();
        handler().Resume();
    }
    // A drop's cut-scene starts 3 s later and its clear comes 8 s after that, so 11.05 s ends just
    // past the clear.
    void clearAfterTheCutScene() { stepSeconds(3.05f + 8.0f); }
};

// The four statics that drive the chapter: stage is nxtObjCnter, marker is paritclConter, disc is
// discounterc3 and hint is Hints::hintConter3.
struct Counters {
    int stage, marker, disc, hint;
};

// One row of the chapter as the player lives it, and the counters after it.
struct Row {
    const char* what;
    std::function<void()> act;
    // Absolute values once act has run, not increments.
    Counters after;
};

// The rows share one running scene, so each starts from the counters the row before it left, and
// their order is the chapter's order. The chain starts at stage 0, marker 0, disc 1 and hint 0;
// the meat therefore ends at {0, 1, 2, 1}. A mistake in one row usually shows up in the rows after
// it as well.
TEST_F(Chapter3ChainTest, EveryStageFromTheDogToThePhoneCallMovesTheCountersAsTheChapterIsLaidOut) {
    startChapter();
    auto pickUp = [this] { pickUpSomething(); };
    auto drop = [this] { handler().DROP_Objects(); };
    auto dropAndClear = [this] {
        handler().DROP_Objects();
        clearAfterTheCutScene();
    };
    auto light = [this] { handler().Onclick_Fires(); };
    // The counters don't move in step. The rope takes the stage from 3 to 6 in one pick-up while
    // marker, disc and hint rise by one, and the pour takes the hint from 3 to 6. The barrel's
    // clear even lowers the marker, from 14 to 13.
    const std::vector<Row> rows = {
        {"the meat", pickUp, {0, 1, 2, 1}},
        {"at the bowl", drop, {0, 1, 2, 2}},
        {"cut-scene 0", [this] { stepSeconds(3.05f); }, {1, 1, 2, 2}},
        {"clear at 1, continue",
         [this] {
             // Completes the 11.05 s begun by the previous row, so the clear has run before
             // Continue is pressed.
             stepSeconds(8.0f);
             carryOn();
         },
         {1, 2, 3, 2}},
        {"the oil can", pickUp, {1, 3, 4, 3}},
        {"the pour: hints skip 4 and 5", drop, {1, 3, 4, 6}},
        {"cut-scene 1 and its clear", [this] { clearAfterTheCutScene(); }, {2, 3, 4, 6}},
        {"continue: the monster enraged", [this] { carryOn(); }, {3, 4, 5, 6}},
        {"the rope runs stages 3, 4 and 5", pickUp, {6, 5, 6, 7}},
        {"the hook", pickUp, {6, 6, 7, 8}},
        {"the sandbag", pickUp, {6, 7, 8, 9}},
        {"the rig, cut-scene 6, the clear at 7", dropAndClear, {7, 8, 9, 10}},
        {"the pendulum zone's drop and cut-scene 7",
         [this] {
             // Stops 7.15 s after the drop: the swing is over but the clear at 11 s is still to
             // come. The hint ends at 10, where it began, because the drop raises it to 11 and the
             // groan after the pendulum takes it back.
             handler().DROP_Objects();
             stepSeconds(3.05f + 4.1f);
         },
         {8, 8, 9, 10}},
        {"clear at 8, continue",
         [this] {
             // 7.15 s plus 4 s passes the clear. The stage then goes from 8 to 9 through
             // EnableMonster, not through a cut-scene.
             stepSeconds(4.0f);
             carryOn();
         },
         {9, 9, 10, 10}},
        {"the bottle crate", pickUp, {9, 10, 11, 11}},
        {"the smash, cut-scene 9, the clear at 10", dropAndClear, {10, 11, 12, 12}},
        {"the glass slab's drop, cut-scene 10", dropAndClear, {11, 11, 12, 13}},
        {"continue", [this] { carryOn(); }, {12, 12, 13, 13}},
        {"the chock",
         [this] {
             // The barrel carrier comes out 3 s after the Resume that reaches stage 12, so the
             // wait lets it appear before the chock is taken.
             stepSeconds(3.1f);
             pickUpSomething();
         },
         {12, 13, 14, 14}},
        {"the barrel set, cut-scene 12, the clear at 13", dropAndClear, {13, 14, 15, 15}},
        {"the kick", [this] { handler().OnclickBarrel_KICK(); }, {13, 14, 15, 16}},
        {"the barrel cleared", [this] { stepSeconds(6.05f); }, {13, 13, 16, 16}},
        {"continue", [this] { carryOn(); }, {14, 14, 17, 16}},
        {"the fuel can", pickUp, {14, 15, 18, 17}},
        {"three fires",
         [this] {
             // Each of these fires adds one to marker and hint, 15 to 18 and 17 to 20. The fourth
             // adds two to the hint, because it also runs the drop.
             for (int i = 0; i < 3; ++i)
                 handler().Onclick_Fires();
         },
         {14, 18, 18, 20}},
        {"the fourth fire drops", light, {14, 19, 18, 22}},
        {"cut-scene 14 and the phone call", [this] { clearAfterTheCutScene(); }, {15, 19, 18, 22}},
    };
    for (const Row& row : rows) {
        row.act();
        // The trace is set after the action, so the row's name is attached to the counter checks
        // below and not to a failure raised inside act.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Chapter3Handler::nxtObjCnter, row.after.stage);
        EXPECT_EQ(Chapter3Handler::paritclConter, row.after.marker);
        EXPECT_EQ(Chapter3Handler::discounterc3, row.after.disc);
        EXPECT_EQ(Hints::hintConter3, row.after.hint);
    }
    EXPECT_EQ(Chapter3Handler::finalCounter, 1);
    EXPECT_TRUE(source(0).enabled());
    // The fires switch source 11 on, so this shows that the end of the chain switches it off
    // again.
    EXPECT_FALSE(source(11).enabled());
    // The menu follows 60 s after the phone call, which the last row has already reached.
    stepSeconds(60.0f);
    EXPECT_EQ(scenes().activeScene()->name(), "Menu");
}

// Discs start at index 1 and markers at index 0, so the two arrays are lit at different positions
// on the first frame.
TEST_F(Chapter3ChainTest, TheFirstFrameShowsDiscOneAndMarkerZeroWithThePlayControlsGiven) {
    startChapter();
    EXPECT_TRUE(handler().eventSObj->Discriptions[1]->activeSelf());
    EXPECT_FALSE(handler().eventSObj->Discriptions[0]->activeSelf());
    EXPECT_TRUE(handler().particles_Chap3[0]->activeSelf());
    EXPECT_FALSE(handler().particles_Chap3[1]->activeSelf());
    EXPECT_TRUE(playScreen->activeSelf());
    EXPECT_FALSE(handler().eventSObj->discOuter->activeSelf());
    EXPECT_TRUE(monster().activeSelf());
    EXPECT_EQ(game::RayCastingObjects::makeItFALSE, 1);
}

// A reload after a catch, or a second visit in one run, starts the chapter over as the scene itself does.
TEST_F(Chapter3ChainTest, EveryEntryRestartsTheChainAndLeavesNoOtherChaptersEndPointOrSleeperBehind) {
    // Statics outlive a scene load. These are the values a finished run leaves, stage 15, marker
    // 19 and disc 18, and the two after them belong to other chapters.
    Chapter3Handler::nxtObjCnter = 15;
    Chapter3Handler::paritclConter = 19;
    Chapter3Handler::finalCounter = 1;
    Chapter3Handler::discounterc3 = 18;
    game::Events_Scripts::jailCounter = 1.3f;
    game::EnmyRoomSilence::enmyAwknConter = 2;
    load("Chap3");
    // Created in the scene that the next load replaces, so hitPasGM refers to an object of a scene
    // that is gone when the chapter starts.
    Chapter3Handler::hitPasGM = scene().createObject("LeftFromTheLastVisit");
    load("Chap3");
    startChapter();
    EXPECT_EQ(Chapter3Handler::nxtObjCnter, 0);
    EXPECT_EQ(Chapter3Handler::paritclConter, 0);
    EXPECT_EQ(Chapter3Handler::finalCounter, 0);
    EXPECT_EQ(Chapter3Handler::discounterc3, 1);
    EXPECT_FALSE(Chapter3Handler::hitPasGM);
    EXPECT_EQ(game::Events_Scripts::jailCounter, -1.0f);
    EXPECT_EQ(game::EnmyRoomSilence::enmyAwknConter, 0);
}

TEST_F(Chapter3ChainTest, APickUpTakesTheObjectIntoTheHandOnceUntaggedAndWithoutAnyCollider) {
    startChapter();
    engine::GameObject& meat = scene().createObject("Meat");
    meat.setTag("key1");
    // Two collider classes on one object, so that switching off just one kind would be noticed.
    auto& box = meat.addComponent<engine::BoxCollider>();
    auto& sphere = meat.addComponent<engine::SphereCollider>();
    lookAt(meat);
    handler().PickUp_Objects();
    // A second press on the same object must change nothing: marker, disc and hint stay at 1, 2
    // and 1 and don't reach 2, 3 and 2.
    handler().PickUp_Objects();
    // The parent is the camera but the position is the hold point's, so the object follows the
    // view while sitting at the hand.
    EXPECT_EQ(meat.transform().parent(), &mainCamera().transform());
    EXPECT_EQ(meat.transform().position(), holdPoint->transform().position());
    EXPECT_EQ(meat.tag(), "Untagged");
    EXPECT_FALSE(box.enabled());
    EXPECT_FALSE(sphere.enabled());
    EXPECT_EQ(Chapter3Handler::hitPasGM.get(), &meat);
    EXPECT_EQ(Chapter3Handler::paritclConter, 1);
    EXPECT_EQ(Chapter3Handler::discounterc3, 2);
    EXPECT_EQ(Hints::hintConter3, 1);
    EXPECT_TRUE(hintButton->activeSelf());
    EXPECT_FALSE(meter->activeSelf());
    // The hands are hidden by a delayed call one second after the pick-up, not by the pick-up
    // itself.
    stepSeconds(1.05f);
    for (const auto& hand : handler().handsToHide)
        EXPECT_FALSE(hand->activeSelf());
}

// The delayed hiding of the hands does not depend on an object being found, while the counters do.
TEST_F(Chapter3ChainTest, WithNothingUnderTheLookAPickUpOnlyHidesTheHands) {
    startChapter();
    handler().PickUp_Objects();
    EXPECT_EQ(Chapter3Handler::paritclConter, 0);
    EXPECT_EQ(Hints::hintConter3, 0);
    stepSeconds(1.05f);
    EXPECT_FALSE(handler().handsToHide[0]->activeSelf());
}

TEST_F(Chapter3ChainTest, TheRopeArmsTheHookAndTheSandbagAndHidesItselfInTheHand) {
    startChapter();
    // From stage 3 a single pick-up runs three steps in a row: it arms pickups[1], arms pickups[2]
    // and hides the rope, which brings the stage to 6.
    Chapter3Handler::nxtObjCnter = 3;
    pickUpSomething();
    EXPECT_EQ(Chapter3Handler::nxtObjCnter, 6);
    EXPECT_EQ(handler().pickups[1]->tag(), "key1");
    EXPECT_EQ(handler().pickups[2]->tag(), "key1");
    // Hiding is done through the renderer, so the rope remains the held object that hitPasGM
    // refers to.
    EXPECT_FALSE(Chapter3Handler::hitPasGM->get<engine::MeshRenderer>().enabled());
}

// Entering one stage later passes over the step that arms pickups[1], yet the remaining steps
// still run through to stage 6. The steps thus run on from the current stage and don't restart at
// 3.
TEST_F(Chapter3ChainTest, APickUpAtFourRunsOnlyTheSandbagsAndTheRopesSteps) {
    startChapter();
    Chapter3Handler::nxtObjCnter = 4;
    pickUpSomething();
    EXPECT_EQ(Chapter3Handler::nxtObjCnter, 6);
    EXPECT_EQ(handler().pickups[1]->tag(), "Untagged");
    EXPECT_EQ(handler().pickups[2]->tag(), "key1");
}

// The drop has to cope with an empty hitPasGM, because the fade, the calming of the dog and the
// cut-scene depend on the stage and not on the held object.
TEST_F(Chapter3ChainTest, ADropWithNothingHeldStillFadesAndRunsTheStagesCutScene) {
    startChapter();
    handler().DROP_Objects();
    EXPECT_EQ(game::FadeManager::fadeIn, 1);
    EXPECT_FALSE(playScreen->activeSelf());
    EXPECT_TRUE(handler().dogMeet->activeSelf());
    EXPECT_FALSE(dog().get<game::DogAttack>().enabled());
    EXPECT_EQ(game::DogAttack::ActivationDistance, -1);
    EXPECT_EQ(game::DogAttack::itemIgnrDist, -1.0f);
    // The stage, the cut-scene camera and the tag of door 8 change when the fade ends, not when
    // the drop is made.
    stepSeconds(3.05f);
    EXPECT_EQ(Chapter3Handler::nxtObjCnter, 1);
    EXPECT_TRUE(handler().eventComonCam->activeSelf());
    EXPECT_EQ(handler().rayCastObj->all_Doors[8]->tag(), "Door1");
}

// The pendulum arms the spare crate only after this clear, so the clear must leave it standing.
TEST_F(Chapter3ChainTest, TheClearAtThePendulumHidesTheThreeHeldPickUpsButNotTheSpareCrate) {
    startChapter();
    // A cut-scene advances the stage before its clear runs, so the clear after cut-scene 6 sees 7.
    Chapter3Handler::nxtObjCnter = 7;
    handler().ObjectiveClear();
    EXPECT_FALSE(handler().pickups[0]->activeSelf());
    EXPECT_FALSE(handler().pickups[1]->activeSelf());
    EXPECT_FALSE(handler().pickups[2]->activeSelf());
    EXPECT_TRUE(handler().pickups[3]->activeSelf());
    EXPECT_TRUE(handler().penduTriger->activeSelf());
    EXPECT_TRUE(monsterWanders());
    EXPECT_TRUE(playScreen->activeSelf());
}

TEST_F(Chapter3ChainTest, TheClearAtTheBarrelResumesPlayWithoutTheClearScreen) {
    startChapter();
    Chapter3Handler::nxtObjCnter = 13;
    // Switched off by hand, since otherwise the camera would already be on and the check below
    // would prove nothing.
    mainCamera().setActive(false);
    handler().ObjectiveClear();
    EXPECT_FALSE(clearScreen->activeSelf());
    EXPECT_TRUE(mainCamera().activeSelf());
    EXPECT_EQ(Chapter3Handler::discounterc3, 2);
}

TEST_F(Chapter3ChainTest, OtherClearsShowTheClearScreen) {
    startChapter();
    Chapter3Handler::nxtObjCnter = 2;
    handler().ObjectiveClear();
    EXPECT_TRUE(clearScreen->activeSelf());
    EXPECT_EQ(game::FadeManager::fadeIn, 1);
}

TEST_F(Chapter3ChainTest, AfterThePhoneCallTheClosingObjectRisesOneUnitAFrame) {
    startChapter();
    handler().PhoneCalling();
    // One frame passes before the height is read, so the three frames measured are full ones. The
    // rise counts frames and not seconds: three frames give 3.0 units.
    step();
    const float before = handler().finalDocs->transform().position().y;
    step(3);
    EXPECT_TRUE(handler().finalDocs->activeSelf());
    EXPECT_FLOAT_EQ(handler().finalDocs->transform().position().y, before + 3.0f);
    // Four frames and 59 s stay short of the 60 s delay; a further 1.1 s passes it.
    stepSeconds(59.0f);
    EXPECT_EQ(scenes().activeScene()->name(), "Chap3");
    stepSeconds(1.1f);
    EXPECT_EQ(scenes().activeScene()->name(), "Menu");
}

TEST_F(Chapter3ChainTest, ADoorUnderTheLookOpensAndOffersNoMorePrompt) {
    startChapter();
    engine::GameObject& door = *handler().rayCastObj->all_Doors[8];
    // The first cut-scene gives this door the same tag; setting it here spares the test the fade.
    door.setTag("Door1");
    lookAt(door);
    handler().OPEN_Door_Individual();
    EXPECT_TRUE(playing(door, "Open All"));
    EXPECT_EQ(door.tag(), "Untagged");
}

// The scene data must hold the monster, every variant's figures and cameras, and the four pick-ups.
TEST_F(Chapter3ChainTest, AChapterSceneWithoutAnElementTheChainAddressesIsRefused) {
    struct Case {
        const char* field;
        // Also the index the error names: with two elements left, 0 and 1 exist and element 2 is
        // the first one missing.
        std::size_t keep; // elements left in the array
        const char* error;
    };
    const Case cases[] = {
        {"enemy", 2, "Chapter3Handler.enemy: element 2 is missing"},
        {"monstrSlipCam", 3, "Chapter3Handler.monstrSlipCam: element 3 is missing"},
        {"monsCrying", 2, "Chapter3Handler.monsCrying: element 2 is missing"},
        {"pickups", 3, "Chapter3Handler.pickups: element 3 is missing"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so a shortened file never reaches the next one.
        const std::filesystem::path folder = uniqueTempFolder("chapter3-needs");
        std::filesystem::create_directories(folder);
        copySceneFiles(testScenes("chapters"), folder);
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(folder / "Chap3.json"));
        nlohmann::json handler = {{"type", "Chapter3Handler"}};
        // The field under test gets c.keep entries and the others four, so just one array is too
        // short and the error can come from no other. For "enemy" that is two entries against four
        // everywhere else.
        for (const char* field :
             {"enemy", "monstrSlipCam", "enemyPendHit", "enmyGlass", "monstAtBarel", "monsCrying", "pickups"})
            handler[field] = std::vector<int>(std::string(field) == c.field ? c.keep : 4, 2);
        scene["objects"].push_back({{"id", 3}, {"name", "Chapter3"}, {"components", {handler}}});
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the scene is loaded.
        std::ofstream(folder / "Chap3.json") << scene.dump();
        useScenes(folder);
        // Without this a message from an earlier case could satisfy the check below.
        engine::Log::clear();
        EXPECT_FALSE(scenes().loadSceneNow(2)) << c.field;
        EXPECT_TRUE(engine::Log::contains("Chap3.json: /Chapter3: " + std::string(c.error))) << c.field;
        std::filesystem::remove_all(folder);
    }
}

} // namespace
