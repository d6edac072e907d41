/*
 * Schedules, queries and cancels delayed calls through pointers to member functions, and checks
 * that they act on the same schedule as calls named by string. The fixture puts one ProbeLamp into
 * an engine; a test schedules on it, steps frames, then reads the lamp's counters to learn what
 * fired. The last test passes a method absent from the lamp's class table and expects an assertion
 * message.
 */
#include "engine/time/Time.h"
#include "reflect/support/ProbeLamp.h"
#include "support/AssertTrap.h"
#include "support/EngineFixture.h"

namespace {

using reflect_testing::ProbeLamp;

class MemberPointerInvokeTest : public testing_support::EngineFixture {
protected:
    MemberPointerInvokeTest() { lamp_ = &make("Lamp").addComponent<ProbeLamp>(); }
    ProbeLamp* lamp_ = nullptr;
};

TEST_F(MemberPointerInvokeTest, ACallNamedByMemberPointerFiresOnTheFrameItsDelayEnds) {
    step();
    const long long scheduledOn = engine_->time().frameCount();
    lamp_->invoke(&ProbeLamp::Light, 1.0f);
    EXPECT_TRUE(lamp_->isInvoking(&ProbeLamp::Light));
    EXPECT_TRUE(lamp_->isInvoking("Light")) << "the member pointer and the registered name are one method";
    step(120);
    // A delay of 1.0 s spans 60 frames here. Stepping 120 also shows that the call does not
    // repeat.
    EXPECT_EQ(lamp_->litOnFrames, std::vector<long long>{scheduledOn + 60});
    EXPECT_FALSE(lamp_->isInvoking(&ProbeLamp::Light));
}

TEST_F(MemberPointerInvokeTest, ACancelByMemberPointerDropsCallsScheduledEitherWay) {
    lamp_->invoke(&ProbeLamp::Light, 0.5f);
    lamp_->invoke("Light", 0.7f);
    ProbeLamp& other = make("Other").addComponent<ProbeLamp>();
    other.invoke(&ProbeLamp::Light, 0.5f);
    lamp_->cancelInvoke(&ProbeLamp::Light);
    EXPECT_FALSE(lamp_->isInvoking("Light"));
    // Sixty frames outlast both delays, 0.5 s and 0.7 s, so a call that survived the cancel would
    // show in lit.
    step(60);
    EXPECT_EQ(lamp_->lit, 0);
    EXPECT_EQ(other.lit, 1) << "another behaviour's call of the same method stays";
}

TEST_F(MemberPointerInvokeTest, AMemberPointerThatTheClassTableDoesNotListIsAProgrammerError) {
    if (!HH_ASSERTIONS_ENABLED) GTEST_SKIP() << "assertions are compiled out";
    const std::string message =
        testing_support::AssertTrap::messageOf([&] { lamp_->invoke(&ProbeLamp::Flicker, 1.0f); });
    EXPECT_EQ(message, "a scheduled call names a method that the table of ProbeLamp does not list");
    EXPECT_FALSE(
        testing_support::AssertTrap::messageOf([&] { lamp_->cancelInvoke(&ProbeLamp::Flicker); }).empty());
    EXPECT_FALSE(
        testing_support::AssertTrap::messageOf([&] { lamp_->isInvoking(&ProbeLamp::Flicker); }).empty());
}

} // namespace
