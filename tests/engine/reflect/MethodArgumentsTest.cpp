/*
 * Calls registered methods with arguments given as JSON or as console words, and checks both the
 * conversion and the text of each refusal. A lookup in the class registry yields the method, the
 * call converts the arguments by parameter type with a resolver for object references, and the
 * lamp's fields then show what arrived. Refusals come back as a false result with an error text,
 * as an assertion message, or as the console's JSON reply, depending on the way in.
 */
#include "engine/platform/Console.h"
#include "engine/reflect/ClassRegistry.h"
#include "reflect/support/ProbeLamp.h"
#include "support/AssertTrap.h"
#include "support/EngineFixture.h"
#include "support/IdResolver.h"

#include <map>

namespace {

using engine::Json;
using reflect_testing::Hum;
using reflect_testing::ProbeLamp;

class MethodArgumentsTest : public testing_support::EngineFixture {
protected:
    MethodArgumentsTest() {
        lamp_ = &make("Lamp").addComponent<ProbeLamp>();
        target_ = &make("Target");
        other_ = &make("Other").addComponent<ProbeLamp>();
        // The ids that stand for references in the JSON below. Object 2 carries no ProbeLamp and
        // object 3 does, which the Pair cases rely on; an id outside the map, such as 42, resolves
        // to no object.
        refs_.ids = {{1, &lamp_->gameObject()}, {2, target_}, {3, &other_->gameObject()}};
    }

    // The name has to be one that the ProbeLamp table registers, since the result is dereferenced.
    const engine::MethodInfo& method(const char* name) {
        const engine::MethodInfo* found =
            engine::ClassRegistry::instance().find("ProbeLamp")->findMethod(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Uses the overload that reports a refusal through its result and the error text. The overload
    // without a resolver, used further down, asserts instead.
    bool call(const char* name, const char* arguments, std::string& error) {
        return method(name).call(*lamp_, Json::parse(arguments), refs_, error);
    }

    ProbeLamp* lamp_ = nullptr;
    engine::GameObject* target_ = nullptr;
    ProbeLamp* other_ = nullptr;
    testing_support::IdResolver refs_;
};

TEST_F(MethodArgumentsTest, EachArgumentIsReadByTheCodecOfItsType) {
    std::string error;
    ASSERT_TRUE(call("Dim", "3", error)) << error;
    EXPECT_EQ(lamp_->level, 3);
    ASSERT_TRUE(call("Dim", "[4]", error)) << "one argument may also come as an array of one";
    EXPECT_EQ(lamp_->level, 4);
    ASSERT_TRUE(call("Dim", "5.0", error)) << "a whole number written with a point";
    EXPECT_EQ(lamp_->level, 5);

    ASSERT_TRUE(call("Aim", R"([2, "Loud"])", error)) << error;
    EXPECT_EQ(lamp_->aimedAt.get(), target_);
    EXPECT_EQ(lamp_->hum, Hum::Loud);
    ASSERT_TRUE(call("Aim", R"([null, "Quiet"])", error)) << "null is an empty reference";
    EXPECT_FALSE(lamp_->aimedAt);
    EXPECT_EQ(lamp_->hum, Hum::Quiet);

    ASSERT_TRUE(call("Tune", R"([0.5, true, "warm"])", error)) << error;
    EXPECT_FLOAT_EQ(lamp_->brightness, 0.5f);
    EXPECT_TRUE(lamp_->blinking);
    EXPECT_EQ(lamp_->label, "warm");

    // Id 3 names a game object, while Pair takes a Handle<ProbeLamp>, so the component is looked
    // up on that object.
    ASSERT_TRUE(call("Pair", "3", error)) << "a component-typed handle takes that component of the object";
    EXPECT_EQ(lamp_->partner.get(), other_);

    EXPECT_EQ(method("Light").describeArguments(), "no argument");
    EXPECT_EQ(method("Aim").describeArguments(), "a reference and an enumeration");
    EXPECT_EQ(method("Tune").describeArguments(), "a number, a boolean and a string");
}

TEST_F(MethodArgumentsTest, AWrongCountOrValueNamesClassMethodAndArgumentAndCallsNothing) {
    // An array is unwrapped for a one-argument method only when it holds one element, so Dim sees
    // [1, 2] as the value itself and refuses it as no integer. For two or more parameters the
    // count is reported before any value is looked at, as with [2] for Aim.
    const struct {
        const char* method;
        const char* arguments;
        const char* message;
    } cases[] = {
        {"Light", "1", "method ProbeLamp.Light takes no argument"},
        {"Dim", R"("three")", "the argument of ProbeLamp.Dim must be an integer, got \"three\""},
        {"Dim", "null", "the argument of ProbeLamp.Dim must be an integer, got none"},
        {"Dim", "[1, 2]", "the argument of ProbeLamp.Dim must be an integer, got [1,2]"},
        {"Aim", "[2]", "ProbeLamp.Aim takes 2 arguments (a reference and an enumeration), got [2]"},
        {"Aim", "2", "ProbeLamp.Aim takes 2 arguments (a reference and an enumeration), got 2"},
        {"Aim", R"([2, "Bright"])",
         "argument 2 of ProbeLamp.Aim must be one of \"Quiet\" \"Loud\", got \"Bright\""},
        {"Aim", R"([42, "Loud"])",
         "argument 1 of ProbeLamp.Aim must be a reference (no object with id 42), got 42"},
        {"Tune", R"([0.5, "yes", "warm"])",
         "argument 2 of ProbeLamp.Tune must be true or false, got \"yes\""},
        {"Tune", R"([0.5, true, "warm", 1])", "ProbeLamp.Tune takes 3 arguments"},
        {"Pair", "2",
         "the argument of ProbeLamp.Pair must be a reference (object \"Target\" has no component"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(call(c.method, c.arguments, error)) << c.method << " " << c.arguments;
        // Matched as a substring, so a row may give just the start of a message, as the last Tune
        // row and the Pair row do.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // The rows share one lamp, so untouched fields show that no row got through. The label stays
    // empty even though "warm" was a valid third argument in a refused call.
    EXPECT_EQ(lamp_->lit + lamp_->level, 0);
    EXPECT_FALSE(lamp_->aimedAt);
    EXPECT_TRUE(lamp_->label.empty());
    EXPECT_FALSE(lamp_->partner);
}

TEST_F(MethodArgumentsTest, ACallMadeInCodeWithAnArgumentThatDoesNotFitIsAProgrammerError) {
    if (!HH_ASSERTIONS_ENABLED) GTEST_SKIP() << "assertions are compiled out";
    method("Dim").call(*lamp_, Json(6));
    EXPECT_EQ(lamp_->level, 6);
    const std::string message =
        testing_support::AssertTrap::messageOf([&] { method("Dim").call(*lamp_, Json("six")); });
    EXPECT_EQ(message, "the argument of ProbeLamp.Dim must be an integer, got \"six\"");
}

TEST_F(MethodArgumentsTest, TheConsoleCallsWithOneWordPerArgumentAndReferencesByPath) {
    engine::Console console(*engine_, kFrame);
    EXPECT_EQ(console.execute("call /Lamp ProbeLamp.Aim /Target Loud"), R"({"ok":true})");
    EXPECT_EQ(lamp_->aimedAt.get(), target_);
    EXPECT_EQ(lamp_->hum, Hum::Loud);
    EXPECT_EQ(console.execute("call /Lamp ProbeLamp.Tune 0.25 false dim"), R"({"ok":true})");
    EXPECT_EQ(lamp_->label, "dim");
    // The wording differs from the "must be an integer, got" form that the same mistake gives
    // through JSON.
    EXPECT_EQ(console.execute("call /Lamp ProbeLamp.Dim high"),
              R"({"ok":false,"error":"ProbeLamp.Dim takes an integer"})");
    EXPECT_EQ(
        console.execute("call /Lamp ProbeLamp.Aim /Nowhere Loud"),
        R"({"ok":false,"error":"argument 1 of ProbeLamp.Aim must be a reference (no object at /Nowhere), got \"/Nowhere\""})");
    // A single word is passed on as the bare value, not as an array of one, so the message quotes
    // it without brackets.
    EXPECT_EQ(
        console.execute("call /Lamp ProbeLamp.Aim /Target"),
        R"({"ok":false,"error":"ProbeLamp.Aim takes 2 arguments (a reference and an enumeration), got \"/Target\""})");
}

} // namespace
