// Numbers that do not fit the field or argument they are written for, in a scene file and on the console:
// each is refused with the range it had to be in, and the game goes on where it was.
#include "engine/core/Log.h"
#include "engine/platform/Console.h"
#include "engine/reflect/ClassRegistry.h"
#include "support/NoRefs.h"
#include "support/SceneFolderFixture.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <gmock/gmock.h>
#include <string>

namespace {

// A behaviour with a field and an argument of each kind of number.
class Gauge : public engine::Behaviour {
public:
    // The numbers all start at 7, a value no refused case writes, so a cut-down, clamped or
    // half-done write shows up as a change.
    int count = 7;
    std::uint8_t level = 7;
    float weight = 7.0f;
    glm::vec3 offset{7.0f};
    bool on = false;

    void Set(int value) { count = value; }
    void Weigh(float value) { weight = value; }
    // Two arguments let a good one stand beside a bad one. In "Place 3 -1e39" the 3 is fine, yet
    // count must still be 7 afterwards: the arguments are all checked before the method runs.
    void Place(int value, float newWeight) {
        count = value;
        weight = newWeight;
    }
};

// A namespace-scope object, so Gauge is registered before the tests run. The names given here are
// the ones scene files and console commands use, and the ones errors print, as in "Gauge.count".
const engine::ClassTable<Gauge> gaugeTable("Gauge", [](auto& t) {
    t.field("count", &Gauge::count);
    t.field("level", &Gauge::level);
    t.field("weight", &Gauge::weight);
    t.field("offset", &Gauge::offset);
    t.field("on", &Gauge::on);
    t.method("Set", &Gauge::Set);
    t.method("Weigh", &Gauge::Weigh);
    t.method("Place", &Gauge::Place);
});


class BadNumbersTest : public testing_support::SceneFolderFixture {
protected:
    // The folder lists two scenes, but only Good, index 0, is written and loaded here. A test that
    // wants index 1 writes Bad.json itself before loading it.
    BadNumbersTest() {
        useFolder(R"(["Good", "Bad"])");
        write("Good.json", R"({"objects": [{"id": 1, "name": "G", "components": [{"type": "Gauge"}]}]})");
        EXPECT_TRUE(engine_->scenes().loadSceneNow(0));
    }
    // Looks the component up afresh on each call and dereferences it unchecked, so it needs the
    // Good scene, with its object G, to be loaded.
    Gauge& gauge() { return *engine_->scenes().findByPath("/G")->getComponent<Gauge>(); }
    // The game answers and its gauge holds what it held.
    void expectUntouched(engine::Console& console) {
        // The scene's name and index show that a refused load did not replace the running scene,
        // and the answer itself shows that the console still works after an error.
        EXPECT_EQ(console.execute("scene"), R"({"ok":true,"name":"Good","index":0})");
        EXPECT_EQ(gauge().count, 7);
        EXPECT_EQ(gauge().level, 7);
        EXPECT_EQ(gauge().weight, 7.0f);
        EXPECT_EQ(gauge().offset, glm::vec3(7.0f));
    }
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores. The line may be just the start of the message, since the log is
// searched for it as a part of a line.
struct SceneCase {
    const char* name;
    std::string object; // the JSON of the one object in the scene, less its braces
    const char* line;   // the error logged
};

// An object holding a Gauge with these fields.
std::string gaugeWith(const char* fields) {
    // Closes the component and its array but not the object, which the test closes: count 2.5
    // gives "components": [{"type": "Gauge", "count": 2.5}].
    return std::string(R"("components": [{"type": "Gauge", )") + fields + "}]";
}

class BadNumberInASceneTest : public BadNumbersTest, public testing::WithParamInterface<SceneCase> {};

TEST_P(BadNumberInASceneTest, IsRefusedWithItsRangeAndTheGameStaysWhereItWas) {
    write("Bad.json", std::string(R"({"objects": [{"id": 1, "name": "B", )") + GetParam().object + "}]}");
    // Clears what loading Good logged, so a match below can only come from the load of Bad.
    engine::Log::clear();
    EXPECT_FALSE(engine_->scenes().loadSceneNow(1));
    // The lambda after << runs only when the check fails, and then prints the last ten log lines
    // to show what was logged instead.
    EXPECT_TRUE(engine::Log::contains(std::string("Bad.json: /B: ") + GetParam().line)) << [] {
        std::string all;
        for (const engine::LogLine& line : engine::Log::recent(10))
            all += line.text + "\n";
        return all;
    }();
    engine::Console console(*engine_, kFrame);
    expectUntouched(console);
}

// Many of these values would pass if they were cut to the field's width instead of checked.
// 4294967297 is 2^32 + 1, whose low 32 bits are 1, so it would read as true or as layer 1;
// 18446744073709551615 has all 64 bits set and would become a mask of every layer.
// 18446744073709551616 is one more than an unsigned 64-bit integer holds, and 1e39 is past the
// largest float, about 3.4e38. Elements are counted from 0, so [0, -1e39, 0] fails at element 1.
INSTANTIATE_TEST_SUITE_P(
    Table, BadNumberInASceneTest,
    testing::Values(
        SceneCase{"IntFromAHugeFloat", gaugeWith(R"("count": 1e30)"),
                  "Gauge.count: expected an integer from -2147483648 to 2147483647"},
        SceneCase{"IntFromTheDoubleTop", gaugeWith(R"("count": 1e300)"), "Gauge.count: expected an integer"},
        SceneCase{"IntOneAboveItsTop", gaugeWith(R"("count": 2147483648)"),
                  "Gauge.count: expected an integer from"},
        SceneCase{"IntOneBelowItsBottom", gaugeWith(R"("count": -2147483649)"),
                  "Gauge.count: expected an integer from"},
        SceneCase{"IntPastSixtyFourBits", gaugeWith(R"("count": 18446744073709551616)"),
                  "Gauge.count: expected an integer from"},
        SceneCase{"IntWithAFraction", gaugeWith(R"("count": 2.5)"), "Gauge.count: expected an integer from"},
        SceneCase{"ByteAbove255", gaugeWith(R"("level": 256)"),
                  "Gauge.level: expected an integer from 0 to 255"},
        SceneCase{"ByteBelowZero", gaugeWith(R"("level": -1)"),
                  "Gauge.level: expected an integer from 0 to 255"},
        SceneCase{"FloatPastItsTop", gaugeWith(R"("weight": 1e39)"),
                  "Gauge.weight: expected a number from -3.4028235e+38 to 3.4028235e+38"},
        SceneCase{"VectorElementPastAFloat", gaugeWith(R"("offset": [0, -1e39, 0])"),
                  "Gauge.offset: element 1: expected a number from"},
        SceneCase{"BooleanThatWrapsToOne", gaugeWith(R"("on": 4294967297)"),
                  "Gauge.on: expected true or false"},
        SceneCase{"PositionPastAFloat", R"("position": [1e39, 0, 0])",
                  "position: element 0: expected a number"},
        SceneCase{"LayerPastThirtyTwoBits", R"("layer": 4294967297)", "layer: unknown layer 4294967297"},
        SceneCase{"CullingMaskThatWrapsToEveryLayer",
                  R"("components": [{"type": "Camera", "cullingMask": 18446744073709551615}])",
                  "Camera.cullingMask: layer mask 18446744073709551615 is out of range"},
        SceneCase{"ColourPastAFloat",
                  R"("components": [{"type": "MeshRenderer", "materials": [{"color": [1, 1e39, 1]}]}])",
                  R"(MeshRenderer.materials: element 0: "color": element 1: expected a number from)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the refusals: limits are inclusive, so a check that is one too strict fails
// here. The scene is still called Bad because that is the name at index 1.
TEST_F(BadNumbersTest, NumbersAtTheEdgesOfTheirTypesAreTaken) {
    write("Bad.json", R"({"objects": [{"id": 1, "name": "B", "components": [{"type": "Gauge",
        "count": -2147483648, "level": 255, "weight": 3.4e38, "offset": [0, 1e-50, 5.0], "on": 1}]}]})");
    ASSERT_TRUE(engine_->scenes().loadSceneNow(1));
    const Gauge& edges = *engine_->scenes().findByPath("/B")->getComponent<Gauge>();
    EXPECT_EQ(edges.count, -2147483648);
    EXPECT_EQ(edges.level, 255);
    EXPECT_EQ(edges.weight, 3.4e38f);
    // 1e-50 lies below the smallest positive float, about 1.4e-45. Too small is rounded to 0,
    // while too large is refused.
    EXPECT_EQ(edges.offset, glm::vec3(0.0f, 0.0f, 5.0f)) << "a value too small for a float reads as 0";
    EXPECT_TRUE(edges.on);
}

// The error is compared whole, not in part, and is pasted into the expected JSON unescaped, so it
// must hold no quotes or backslashes.
struct ConsoleCase {
    const char* command;
    const char* error;
};

class BadNumberOnTheConsoleTest : public BadNumbersTest, public testing::WithParamInterface<ConsoleCase> {};

TEST_P(BadNumberOnTheConsoleTest, IsRefusedWithItsRangeAndChangesNothing) {
    engine::Console console(*engine_, kFrame);
    EXPECT_EQ(console.execute(GetParam().command),
              std::string(R"({"ok":false,"error":")") + GetParam().error + "\"}");
    // Uses the same console that has just refused the command, so it also shows that the error
    // left it usable.
    expectUntouched(console);
}

// 4294967296 is 2^32, whose low 32 bits are 0, so cutting it would quietly set count to 0. A
// method with one argument speaks of "the argument"; one with more numbers them from 1, unlike
// array elements, so the -1e39 in "Place 3 -1e39" is argument 2.
INSTANTIATE_TEST_SUITE_P(
    Table, BadNumberOnTheConsoleTest,
    testing::Values(
        ConsoleCase{"set /G Gauge.count 1e300",
                    "Gauge.count: expected an integer from -2147483648 to 2147483647"},
        ConsoleCase{"set /G Gauge.count 4294967296",
                    "Gauge.count: expected an integer from -2147483648 to 2147483647"},
        ConsoleCase{"set /G Gauge.level 256", "Gauge.level: expected an integer from 0 to 255"},
        ConsoleCase{"set /G Gauge.weight 1e39",
                    "Gauge.weight: expected a number from -3.4028235e+38 to 3.4028235e+38"},
        ConsoleCase{"set /G Gauge.offset [0,0,1e39]",
                    "Gauge.offset: element 2: expected a number from -3.4028235e+38 to 3.4028235e+38"},
        ConsoleCase{
            "call /G Gauge.Set 1e300",
            "the argument of Gauge.Set must be an integer from -2147483648 to 2147483647, got 1e+300"},
        ConsoleCase{
            "call /G Gauge.Set -2147483649",
            "the argument of Gauge.Set must be an integer from -2147483648 to 2147483647, got -2147483649"},
        ConsoleCase{"call /G Gauge.Set 0.5",
                    "the argument of Gauge.Set must be an integer from -2147483648 to 2147483647, got 0.5"},
        ConsoleCase{
            "call /G Gauge.Weigh 1e39",
            "the argument of Gauge.Weigh must be a number from -3.4028235e+38 to 3.4028235e+38, got 1e+39"},
        ConsoleCase{
            "call /G Gauge.Place 3 -1e39",
            "argument 2 of Gauge.Place must be a number from -3.4028235e+38 to 3.4028235e+38, got -1e+39"},
        ConsoleCase{
            "call /G Gauge.Place 1e30 3",
            "argument 1 of Gauge.Place must be an integer from -2147483648 to 2147483647, got 1e+30"}));

// Calls the method through its registry entry with parsed JSON, without the console, so the range
// check has to lie in the call itself and not in the command that makes it.
TEST_F(BadNumbersTest, AMethodArgumentFromDataIsCheckedTheSameWay) {
    const engine::MethodInfo& set = *engine::ClassRegistry::instance().find("Gauge")->findMethod("Set");
    testing_support::NoRefs refs;
    std::string error;
    EXPECT_FALSE(set.call(gauge(), engine::Json::parse("[1e30]"), refs, error));
    EXPECT_EQ(error, "the argument of Gauge.Set must be an integer from -2147483648 to 2147483647, got [1e+30]")
        << "an array of one is read as its element, and refused for the element's reason";
    EXPECT_EQ(gauge().count, 7);
    // The same argument given bare, without an array, and at the very top of int: both forms are
    // taken, and the limit itself is in range.
    EXPECT_TRUE(set.call(gauge(), engine::Json::parse("2147483647"), refs, error)) << error;
    EXPECT_EQ(gauge().count, 2147483647);
}

} // namespace
