/*
 * These tests drive three buttons whose taps cycle red, blue and green, and the lock that opens a
 * door once all three are green. The fixture puts the button objects into the hub's fields by hand
 * and calls the lock's tap handlers directly, so no aiming is involved. A tap changes colour,
 * counter and flag at once, while the unlocking is checked only after a step() has run a frame.
 * Counters and flags are class-wide, so the tests read them straight from the class.
 */
#include "interaction/JailGlowBtns.h"

#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/support/InteractionObjectsFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

using game::JailGlowBtns;
using game::RayCastingObjects;

namespace {

constexpr glm::vec4 kRed{180, 0, 0, 1};
constexpr glm::vec4 kBlue{0, 0, 180, 1};
constexpr glm::vec4 kGreen{0, 180, 0, 1};

class JailGlowBtnsTest : public interaction_testing::InteractionObjectsFixture {
protected:
    // Starts the chapter first, so that the three fields receive objects of the scene that is now
    // loaded.
    void startJail(int chapter) {
        startChapter(chapter);
        hub().hhtht1 = object("/JB1");
        hub().hhtht2 = object("/JB2");
        hub().hhtht3 = object("/JB3");
    }
    JailGlowBtns& lock() { return object("/JailLock").get<JailGlowBtns>(); }
    // Calls the handlers back to back with no frame in between, so a test must call step() before
    // it looks at the lock. A button number outside 1 to 3 does nothing.
    void tap(int button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            if (button == 1) lock().OnclickB_Jail_GlowBtns1();
            if (button == 2) lock().OnclickB_Jail_GlowBtns2();
            if (button == 3) lock().OnclickB_Jail_GlowBtns3();
        }
    }
    engine::Material& material(int button) {
        return object("/JB" + std::to_string(button)).get<engine::MeshRenderer>().material();
    }
    // Both halves of the swap must have happened, so a lock that shows its open and shut shapes
    // together does not count as unlocked.
    bool unlocked() {
        return object("/JailLock/Open").activeSelf() && !object("/JailLock/Shut").activeSelf();
    }
};

TEST_F(JailGlowBtnsTest, EachTapStepsAButtonRedBlueGreenAndBackToRed) {
    struct Step {
        glm::vec4 colour;
        int taps;
        int green;
    };
    startJail(1);
    // Each row is colour, counter, green flag after one more tap. The third tap wraps the counter
    // from 2 to 0 and raises the flag; the fourth gives red again, counter 1, flag 0.
    const std::array<Step, 5> steps{
        {{kRed, 1, 0}, {kBlue, 2, 0}, {kGreen, 0, 1}, {kRed, 1, 0}, {kBlue, 2, 0}}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("tap " + std::to_string(i + 1));
        tap(2);
        EXPECT_EQ(material(2).color(), steps[i].colour);
        EXPECT_EQ(material(2).emissionColor(), steps[i].colour);
        EXPECT_EQ(JailGlowBtns::bJailCounter2, steps[i].taps);
        EXPECT_EQ(JailGlowBtns::y2, steps[i].green);
        EXPECT_EQ(lock().taken2.get(), &object("/JB2"));
    }
    EXPECT_EQ(oneShots("click"), 5);
    EXPECT_EQ(JailGlowBtns::bJailCounter1 + JailGlowBtns::bJailCounter3, 0);
}

TEST_F(JailGlowBtnsTest, AllThreeGreenOpensTheJailRoomDoorInAnyOrder) {
    const std::array<std::array<int, 3>, 3> orders{{{1, 2, 3}, {3, 1, 2}, {2, 3, 1}}};
    for (const auto& order : orders) {
        SCOPED_TRACE("order " + std::to_string(order[0]) + std::to_string(order[1]) +
                     std::to_string(order[2]));
        startJail(1);
        // Two taps leave the first button blue while the other two reach green with three, so the
        // single tap further down is the one that completes the set.
        tap(order[0], 2);
        tap(order[1], 3);
        tap(order[2], 3);
        step();
        EXPECT_FALSE(unlocked()) << "one button is still blue";
        tap(order[0]);
        step();
        EXPECT_TRUE(unlocked());
        EXPECT_TRUE(object("/JailLock").get<engine::Animation>().isPlaying("Unlocking"));
        EXPECT_TRUE(doorPlays(6, "Open All"));
        EXPECT_EQ(oneShots("door_open"), 1);
        EXPECT_EQ(RayCastingObjects::discHandler, 1);
        // Unlocking puts y1 back to 0 but leaves y2 and y3 at 1, so the later frames do not open
        // the door again.
        EXPECT_EQ(JailGlowBtns::y1, 0);
        EXPECT_EQ(JailGlowBtns::y2 + JailGlowBtns::y3, 2);
        step(5);
        EXPECT_EQ(oneShots("door_open"), 1) << "it opens once";
    }
}

TEST_F(JailGlowBtnsTest, GreeningButtonOneAgainUnlocksASecondTime) {
    startJail(1);
    for (int button : {1, 2, 3})
        tap(button, 3);
    step();
    ASSERT_EQ(oneShots("door_open"), 1);
    tap(1);
    EXPECT_EQ(material(1).color(), kRed) << "a fourth tap turns it red";
    // One tap plus these two bring button one round to green again. The flags of buttons two and
    // three are still up, so this alone unlocks once more.
    tap(1, 2);
    step();
    EXPECT_EQ(oneShots("door_open"), 2);
    EXPECT_EQ(RayCastingObjects::discHandler, 2);
}

TEST_F(JailGlowBtnsTest, AFourthTapClearsTheButtonsFlag) {
    startJail(1);
    tap(3, 3);
    ASSERT_EQ(JailGlowBtns::y3, 1);
    tap(3);
    EXPECT_EQ(JailGlowBtns::y3, 0);
    tap(1, 3);
    tap(2, 3);
    step();
    EXPECT_FALSE(unlocked());
}

TEST_F(JailGlowBtnsTest, AButtonThatStartsGreenCountsOnlyOnceTapped) {
    startJail(1);
    // Painting the button green does not raise its flag, and the lock goes by flags. The first tap
    // then gives red whatever colour the button began with.
    material(2).setColor(kGreen);
    tap(1, 3);
    tap(3, 3);
    step();
    EXPECT_FALSE(unlocked());
    tap(2);
    EXPECT_EQ(material(2).color(), kRed);
}

TEST_F(JailGlowBtnsTest, OnlyChapterOneCountsTheObjective) {
    for (int chapter : {1, 2}) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        startJail(chapter);
        // Read after the start, because the chapters begin with different counts; only the growth
        // is compared.
        const int before = RayCastingObjects::discHandler;
        for (int button : {1, 2, 3})
            tap(button, 3);
        step();
        EXPECT_TRUE(doorPlays(6, "Open All"));
        EXPECT_EQ(RayCastingObjects::discHandler, before + (chapter == 1 ? 1 : 0));
    }
}

TEST_F(JailGlowBtnsTest, TheLockStartsEveryCycleAfresh) {
    // Leftovers from an earlier scene. If the counter stayed at 2, the tap below would give green
    // instead of red.
    JailGlowBtns::bJailCounter1 = 2;
    JailGlowBtns::y2 = 1;
    JailGlowBtns::y3 = 1;
    startJail(1);
    EXPECT_EQ(JailGlowBtns::bJailCounter1, 0);
    EXPECT_EQ(JailGlowBtns::y2 + JailGlowBtns::y3, 0);
    tap(1);
    EXPECT_EQ(material(1).color(), kRed);
}

} // namespace
