/*
 * Checks how a failed assertion reaches the current handler and how handlers are swapped. Setting
 * one returns the one it replaced, which is how a caller, or a trap, puts things back.
 */
#include "engine/core/Assert.h"
#include "support/AssertTrap.h"

#include <gtest/gtest.h>

namespace {

void failWith(const char* message) {
    HH_ASSERT(false, message);
}

int handled = 0;
// Leaves by throwing, because a handler that returns ends the run.
void countAndThrow(const engine::AssertFailure& failure) {
    ++handled;
    throw std::runtime_error(std::string(failure.message));
}

TEST(AssertHandlerTest, AReplacedHandlerTakesTheFailureAndTheOneItReplacedComesBack) {
    if (!HH_ASSERTIONS_ENABLED) GTEST_SKIP() << "assertions are compiled out";
    handled = 0;
    engine::AssertHandler original = engine::setAssertHandler(&countAndThrow);
    EXPECT_THROW(failWith("first"), std::runtime_error);
    {
        testing_support::AssertTrap trap;
        EXPECT_THROW(failWith("inside the trap"), testing_support::AssertionFailed);
    }
    EXPECT_THROW(failWith("after the trap"), std::runtime_error) << "the trap put back the handler it found";
    // The first and the last failure were counted here; the one in between went to the trap.
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(engine::setAssertHandler(original), &countAndThrow);
}

void ignore(const engine::AssertFailure&) {}

TEST(AssertHandlerDeathTest, TheDefaultAndAHandlerThatReturnsBothEndTheRunWithTheMessage) {
    if (!HH_ASSERTIONS_ENABLED) GTEST_SKIP() << "assertions are compiled out";
    EXPECT_DEATH(failWith("the door has no hinge"), "assertion failed: the door has no hinge");
    // The handler is set inside the death statement, which runs in a child process, so this
    // process keeps its own.
    EXPECT_DEATH(
        {
            engine::setAssertHandler(&ignore);
            failWith("ignored yet fatal");
        },
        "assertion failed: ignored yet fatal");
}

} // namespace
