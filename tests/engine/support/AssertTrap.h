#pragma once

#include "engine/core/Assert.h"

#include <stdexcept>
#include <string>

namespace testing_support {

// What a failed assertion throws while an AssertTrap is alive.
class AssertionFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// While alive, a failed assertion throws AssertionFailed (its message as the text) instead of aborting the
// test run; the handler it replaced comes back when it goes.
class AssertTrap {
public:
    AssertTrap() : previous_(engine::setAssertHandler(&AssertTrap::raise)) {}
    ~AssertTrap() { engine::setAssertHandler(previous_); }
    AssertTrap(const AssertTrap&) = delete;
    AssertTrap& operator=(const AssertTrap&) = delete;

    // Runs `action` and returns the message of the assertion it failed, or "" when it failed none.
    template <class Action> static std::string messageOf(Action&& action) {
        AssertTrap trap;
        try {
            action();
        } catch (const AssertionFailed& failure) {
            return failure.what();
        }
        return {};
    }

private:
    static void raise(const engine::AssertFailure& failure) {
        throw AssertionFailed(std::string(failure.message));
    }

    engine::AssertHandler previous_;
};

} // namespace testing_support
