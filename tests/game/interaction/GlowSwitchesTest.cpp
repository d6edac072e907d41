/*
 * Checks what pressing the glowing switches sets off: doors, hints, objectives, indicators for the
 * tries and the dog locker. Each press goes through OnclickGlowBtns, which lights the switch in
 * the hub's current hit, if there is one, and advances the counts even when there is none. The
 * third press of a task opens its doors. What else happens depends on the chapter, the tries left
 * and several static counters, which the tests set after startChapter because loading the scene
 * sets up its own starting state.
 */
#include "ProgressKeys.h"
#include "ads/Hints.h"
#include "enemies/DogAttack.h"
#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/WayPointerController.h"
#include "interaction/support/InteractionObjectsFixture.h"
#include "menu/Levels.h"

#include <gtest/gtest.h>
#include <string>

using game::DogAttack;
using game::Levels;
using game::RayCastingObjects;

namespace {

class GlowSwitchesTest : public interaction_testing::InteractionObjectsFixture {
protected:
    // Puts the object straight into the hub's hit, after emptying it, so a test can press any
    // switch without aiming the look ray.
    void press(engine::GameObject& pressed) {
        hub().hit = {};
        hub().hit.gameObject = pressed;
        hub().OnclickGlowBtns();
    }
    void pressSwitches(int count) {
        for (int i = 0; i < count; ++i)
            press(nextUnpressed());
    }
    // The first switch of that name that can still be pressed.
    engine::GameObject& nextUnpressed(const std::string& name = "Glow Switch") {
        // A pressed switch loses its tag, so the search finds only those still to be pressed and
        // repeated calls move on to the next. Running out throws instead of pressing one twice.
        for (engine::GameObject* found : scenes().findAllWithTag("GlowBtns"))
            if (found->name() == name) return *found;
        throw std::runtime_error("every \"" + name + "\" is pressed");
    }
    void pressWithEmptyRay() {
        // The ray must be emptied first, or the press would act on whatever was looked at before.
        lookAtNothing();
        hub().OnclickGlowBtns();
    }
    glm::vec4 colourOf(const engine::GameObject& object) {
        return object.get<engine::MeshRenderer>().material().color();
    }
    glm::vec4 emissionOf(const engine::GameObject& object) {
        return object.get<engine::MeshRenderer>().material().emissionColor();
    }
    bool active(const std::string& path) { return object(path).activeSelf(); }
};

TEST_F(GlowSwitchesTest, InChapterOneTheThirdSwitchOpensTheYardDoorAndAFourthOnlyLights) {
    startChapter(1);
    game::WayPointerController::PointerControler = 1;
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        // Put back to 0 each time, so that every press has to set it again and not only the first.
        RayCastingObjects::discSwicher = 0;
        engine::GameObject& pressed = nextUnpressed();
        // The loop variable hides the method of the same name, hence the this->.
        this->press(pressed);
        EXPECT_EQ(colourOf(pressed), glm::vec4(0, 200, 0, 0.5f)) << "green, keeping the alpha";
        EXPECT_EQ(emissionOf(pressed), glm::vec4(0, 200, 0, 0.5f));
        EXPECT_EQ(pressed.tag(), "Untagged");
        EXPECT_EQ(RayCastingObjects::discSwicher, 1);
        EXPECT_EQ(RayCastingObjects::dgDrOpCntr, press);
        EXPECT_EQ(oneShots("click"), press);
        EXPECT_FALSE(active("/HintSparkle"));
        EXPECT_EQ(doorPlays(5, "Open All"), press == 3);
    }
    EXPECT_EQ(RayCastingObjects::discHandler, 1);
    EXPECT_EQ(oneShots("door_open"), 1);
    EXPECT_EQ(game::WayPointerController::PointerControler, 0);
    EXPECT_FALSE(active("/Meter"));
    EXPECT_EQ(object("/Door5").tag(), "Untagged") << "the glow door keeps its own tag";
    EXPECT_EQ(game::Hints::additer, 0) << "chapter 1 leaves the hints alone";
    EXPECT_FALSE(active("/Try1_1"));

    // Lets the door's opening play to its end; otherwise it would still be playing and a second
    // opening could not be told from the first.
    stepSeconds(1.5f);
    engine::GameObject& fourth = nextUnpressed();
    press(fourth);
    EXPECT_EQ(colourOf(fourth), glm::vec4(0, 200, 0, 0.5f));
    EXPECT_FALSE(doorPlays(5, "Open All"));
    EXPECT_EQ(RayCastingObjects::discHandler, 1);
    EXPECT_EQ(oneShots("door_open"), 1);
    EXPECT_EQ(oneShots("click"), 4);
}

// A press counted while the look ray met nothing used to carry the count past 3 without opening the door.
TEST_F(GlowSwitchesTest, AThirdPressWithAnEmptyLookRayStillOpensTheDoor) {
    startChapter(1);
    pressSwitches(2);
    pressWithEmptyRay();
    EXPECT_EQ(RayCastingObjects::dgDrOpCntr, 3);
    EXPECT_TRUE(doorPlays(5, "Open All"));
    EXPECT_EQ(RayCastingObjects::discHandler, 1);
    EXPECT_EQ(oneShots("door_open"), 1);
    // The scene has seven such switches; two were pressed and the empty press untagged none, which
    // leaves five.
    EXPECT_EQ(scenes().findAllWithTag("GlowBtns").size(), 5u)
        << "only the two pressed switches were untagged";

    startChapter(2);
    // The count starts afresh with the scene. Here the empty presses are the first and the third,
    // so neither the start of the count nor the opening relies on a hit.
    pressWithEmptyRay();
    pressSwitches(1);
    pressWithEmptyRay();
    EXPECT_TRUE(doorPlays(7, "Open All"));
    EXPECT_TRUE(doorPlays(8, "Open All"));
    EXPECT_EQ(Levels::doorOpnrCntr, 2);
}

TEST_F(GlowSwitchesTest, ChapterTwosFirstTaskOpensTheDiningDoorsAndTheSecondTheBackCorridor) {
    startChapter(2);
    // Set below the full 4, so that giving every try back is a visible change.
    DogAttack::tryLeftCounter = 3;
    pressSwitches(3);
    EXPECT_TRUE(doorPlays(7, "Open All"));
    EXPECT_TRUE(doorPlays(8, "Open All"));
    EXPECT_EQ(object("/Door9").tag(), "Untagged");
    EXPECT_FALSE(doorPlays(9, "Open All"));
    // The count returns to 0 after the first task, so the second needs three presses of its own.
    // After the second it stays at 3.
    EXPECT_EQ(RayCastingObjects::dgDrOpCntr, 0);
    EXPECT_EQ(Levels::doorOpnrCntr, 2);
    EXPECT_EQ(DogAttack::tryLeftCounter, 4.0f) << "every try back";
    EXPECT_EQ(prefs().getInt(game::keys::kLevel2Task1Completed), 1);
    EXPECT_TRUE(active("/HintBtn"));
    EXPECT_EQ(game::Hints::additer, game::Hints::kLaterChapterOffset + 1);
    EXPECT_EQ(RayCastingObjects::discHandler, 8);
    // Two doors open together with a single sound.
    EXPECT_EQ(oneShots("door_open"), 1);

    // 19 is the last objective; the next one is 9 and not 20.
    RayCastingObjects::discHandler = 19;
    // The second task's three presses are an ordinary switch, a dog switch and an empty one, and
    // all three count alike towards the door.
    pressSwitches(1);
    press(nextUnpressed("Glow Switch Dog"));
    EXPECT_FALSE(doorPlays(9, "Open All"));
    pressWithEmptyRay();
    EXPECT_TRUE(doorPlays(9, "Open All"));
    EXPECT_EQ(RayCastingObjects::discHandler, 9) << "the objective after the last wraps round";
    EXPECT_EQ(RayCastingObjects::dgDrOpCntr, 3);
    EXPECT_EQ(Levels::doorOpnrCntr, 2);
    EXPECT_EQ(prefs().getInt(game::keys::kLevel2Task1Completed), 1);
    EXPECT_EQ(oneShots("door_open"), 2);
    EXPECT_EQ(game::Hints::additer, game::Hints::kLaterChapterOffset + 2);
}

// After a chapter 2 capture every press moves the hints on, and the door's press shows the try's own find.
TEST_F(GlowSwitchesTest, AfterACaptureEachPressAdvancesTheHintsAndTheDoorShowsTheTrysFind) {
    struct Case {
        float tries;
        const char* find;
    };
    // The set's number is 4 minus the tries left: 3 tries show a find of set 1, and 1 try one of
    // set 3. With all 4 left there has been no capture and nothing is shown.
    for (const Case& c : {Case{3, "/Find1_0"}, Case{2, "/Find2_2"}, Case{1, "/Find3_3"}, Case{4, nullptr}}) {
        SCOPED_TRACE("tries left " + std::to_string(int(c.tries)));
        startChapter(2);
        DogAttack::tryLeftCounter = c.tries;
        // At 0 each press advances the hints by one, so three presses give 3. In the test of the
        // two tasks, which leaves this value alone, three presses and the opened doors add only 1.
        RayCastingObjects::globalHintControler = 0;
        game::Hints::additer = 0;
        game::WayPointerController::PointerControler = 1;
        pressSwitches(1);
        EXPECT_EQ(game::WayPointerController::PointerControler, 0);
        EXPECT_FALSE(active("/Meter"));
        EXPECT_TRUE(active("/HintBtn"));
        pressSwitches(2);
        EXPECT_EQ(game::Hints::additer, 3) << "one for each press, none for the door";
        EXPECT_EQ(RayCastingObjects::discHandler, 11);
        // All three finds are looked at, so a wrong one showing also fails. The null check comes
        // first because a string must not be compared with a null pointer.
        for (const char* find : {"/Find1_0", "/Find2_2", "/Find3_3"})
            EXPECT_EQ(active(find), c.find && std::string(find) == c.find) << find;
    }
}

TEST_F(GlowSwitchesTest, EachTryLightsItsOwnIndicatorSet) {
    struct Case {
        float tries;
        const char* set;
        bool firstElementExists;
    };
    // Set 3 has nothing to light for the first press: /Try3_1 stays hidden, yet the count still
    // goes to 1 and the second press lights /Try3_2.
    for (const Case& c : {Case{3, "/Try1_", true}, Case{2, "/Try2_", true}, Case{1, "/Try3_", false}}) {
        SCOPED_TRACE(c.set);
        startChapter(2);
        DogAttack::tryLeftCounter = c.tries;
        const std::string set = c.set;
        // An empty press counts here too and lights the set's first element.
        pressWithEmptyRay();
        EXPECT_EQ(active(set + "1"), c.firstElementExists);
        EXPECT_FALSE(active(set + "2")) << "element 2 waits for a second press";
        EXPECT_EQ(RayCastingObjects::swichOnOffCntr, 1);
        pressSwitches(1);
        EXPECT_TRUE(active(set + "2"));
        EXPECT_EQ(active(set + "1"), c.firstElementExists);
        for (const char* other : {"/Try1_", "/Try2_", "/Try3_"})
            if (other != set) {
                EXPECT_FALSE(active(std::string(other) + "2")) << other;
            }
    }
}

TEST_F(GlowSwitchesTest, WithEveryTryLeftNoIndicatorLights) {
    startChapter(2);
    pressSwitches(2);
    // With no try lost the count for the indicators does not move at all.
    EXPECT_EQ(RayCastingObjects::swichOnOffCntr, 0);
    for (const char* set : {"/Try1_", "/Try2_", "/Try3_"})
        for (int i = 1; i <= 2; ++i)
            EXPECT_FALSE(active(set + std::to_string(i))) << set << i;

    startChapter(1);
    // In chapter 2 three tries would light /Try1_1 on the first press, so it is the chapter alone
    // that keeps it dark here.
    DogAttack::tryLeftCounter = 3;
    pressSwitches(2);
    EXPECT_FALSE(active("/Try1_1")) << "chapter 1 has no indicator sets";
}

TEST_F(GlowSwitchesTest, TheDogLockerOpensAtTheThirdDogSwitchWhateverTheDoorCount) {
    startChapter(1);
    // Already past 3, so no press here can open the yard door. The locker has to go by its own
    // count, dogyLokrCnter.
    RayCastingObjects::dgDrOpCntr = 10;
    engine::Animation& locker = object("/DogLocker").get<engine::Animation>();
    press(nextUnpressed("Glow Switch Dog"));
    // An ordinary switch between the dog switches leaves the locker's count alone: three presses
    // so far, but only 2 counted.
    pressSwitches(1);
    press(nextUnpressed("Glow Switch Dog"));
    EXPECT_EQ(RayCastingObjects::dogyLokrCnter, 2);
    EXPECT_FALSE(locker.isPlaying("Unlocking"));
    EXPECT_TRUE(active("/DogLocker/Locked"));
    press(nextUnpressed("Glow Switch Dog"));
    EXPECT_TRUE(locker.isPlaying("Unlocking"));
    EXPECT_TRUE(active("/DogLocker/Unlocked"));
    EXPECT_FALSE(active("/DogLocker/Locked"));
    EXPECT_EQ(oneShots("door_open"), 0);
    // Of the seven switches four have been pressed, which leaves three with the tag.
    EXPECT_TRUE(scenes().findAllWithTag("GlowBtns").size() == 3u)
        << "the three dog switches and one other pressed";
}

} // namespace
