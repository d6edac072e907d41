/*
 * Sends text commands to a console attached to a running engine and compares the JSON lines it
 * answers. Tables of command and answer cover the ordinary commands and the numbers that must be
 * refused, and separate tests cover what depends on several commands in a row. A table row gets
 * its own fixture, with Menu loaded and no frame run yet, while the commands within one test share
 * a console and build on each other.
 */
#include "engine/platform/Console.h"
#include "engine/platform/PlatformCommands.h"
#include "engine/store/Prefs.h"
#include "support/Recorder.h"
#include "support/SceneFolderFixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing_support::Recorder;

// Menu is scene 0 and Levels scene 1, as listed in the build list, and the answers below depend on
// those indexes. A frame lasts 1/60 s, which fixes how many frames a number of seconds becomes.
class ConsoleTest : public testing_support::SceneFolderFixture {
protected:
    ConsoleTest() : console(*engine_, 1.0f / 60.0f) {
        useFolder(R"(["Menu", "Levels"])");
        copyScene("platform/scenes/Menu.json");
        copyScene("platform/scenes/Levels.json");
        EXPECT_TRUE(engine_->scenes().loadSceneNow(0));
    }
    engine::Console console;
};

// The answer is compared as a whole, so the order of the keys, the spacing and the way numbers are
// printed are all part of the test.
struct Exchange {
    const char* command;
    const char* answer;
};

class ConsoleExchangeTest : public ConsoleTest, public testing::WithParamInterface<Exchange> {};

TEST_P(ConsoleExchangeTest, AnswersWithOneJsonLine) {
    EXPECT_EQ(console.execute(GetParam().command), GetParam().answer);
}

// The raw strings use the delimiter x because some answers contain a closing bracket followed by a
// quote, which would end a plain raw string early. Paths with a space must be quoted in the
// command. Hidden is not found by name, yet its path is accepted as a target. A field given
// without a path, as in Recorder.classCounter, belongs to the class and not to one object.
// Comments and blank lines get an empty answer instead of JSON.
INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleExchangeTest,
    testing::Values(
        Exchange{"scene", R"x({"ok":true,"name":"Menu","index":0})x"},
        Exchange{"frames 0", R"x({"ok":true,"frame":0,"time":0.0})x"},
        Exchange{"prefs get \"Is Demo\"", R"x({"ok":true,"value":0})x"},
        Exchange{"prefs set Coins int 150", R"x({"ok":true,"value":150})x"},
        Exchange{"prefs set LightLife0 float -0.5", R"x({"ok":true,"value":-0.5})x"},
        Exchange{"prefs set Coins int lots",
                 R"x({"ok":false,"error":"VALUE \"lots\" is not a 32-bit integer"})x"},
        Exchange{
            "prefs set Coins text 1",
            R"x({"ok":false,"error":"VALUE \"1\" is not a 32-bit integer (the type is int or float)"})x"},
        Exchange{"find tag Door", R"x({"ok":true,"paths":["/House/Door 3"]})x"},
        Exchange{"find name Hidden", R"x({"ok":true,"paths":[]})x"},
        Exchange{"find class Recorder", R"x({"ok":true,"paths":["/House/Door 3"]})x"},
        Exchange{"get \"/House/Door 3\" Recorder.label", R"x({"ok":true,"value":"door"})x"},
        Exchange{"set \"/House/Door 3\" Recorder.calls 4", R"x({"ok":true,"value":4})x"},
        Exchange{"set \"/House/Door 3\" Recorder.target /House/Hidden",
                 R"x({"ok":true,"value":"/House/Hidden"})x"},
        Exchange{"get \"/House/Door 3\" Recorder.target", R"x({"ok":true,"value":null})x"},
        Exchange{"set Recorder.classCounter 3", R"x({"ok":true,"value":3})x"},
        Exchange{"call \"/House/Door 3\" Recorder.Add 5", R"x({"ok":true})x"},
        Exchange{"call \"/House/Door 3\" Recorder.Add five",
                 R"x({"ok":false,"error":"Recorder.Add takes an integer"})x"},
        Exchange{"call \"/House/Door 3\" Recorder.Fly",
                 R"x({"ok":false,"error":"Recorder has no method Fly"})x"},
        Exchange{"get \"/House/Door 3\" Recorder.colour",
                 R"x({"ok":false,"error":"Recorder has no field colour"})x"},
        Exchange{"set \"/House/Door 3\" Recorder.calls many",
                 R"x({"ok":false,"error":"Recorder.calls: expected an integer"})x"},
        Exchange{
            "get /House/Nobody Recorder.calls",
            R"x({"ok":false,"error":"no object at /House/Nobody (paths start at a scene root: /Root/Child, //Kept)"})x"},
        Exchange{"get Ghost.field", R"x({"ok":false,"error":"unknown class Ghost"})x"},
        Exchange{"frames -3",
                 R"x({"ok":false,"error":"N must be a whole number from 0 to 1000000, not \"-3\""})x"},
        Exchange{"load Attic", R"x({"ok":false,"error":"\"Attic\" is not in the build list"})x"},
        Exchange{"obj \"/House/Door 3", R"x({"ok":false,"error":"a double quote is left open"})x"},
        Exchange{"dance", R"x({"ok":false,"error":"unknown command \"dance\" (try help)"})x"},
        Exchange{"# a comment", ""}, Exchange{"   ", ""}));

TEST_F(ConsoleTest, FramesStepTheGameAndLoadsLandAtTheEndOfTheNextFrame) {
    // The answer holds the index of the scene that will come; Menu stays the current scene until a
    // frame has run.
    EXPECT_EQ(console.execute("load Levels"), R"x({"ok":true,"pending":1})x");
    EXPECT_EQ(console.execute("scene"), R"x({"ok":true,"name":"Menu","index":0})x");
    EXPECT_THAT(console.execute("frames 1"), HasSubstr(R"("frame":1)"));
    EXPECT_EQ(console.execute("scene"), R"x({"ok":true,"name":"Levels","index":1})x");
    // One second at 1/60 s is 60 frames, added to the one already run. The count goes on across
    // the change of scene.
    EXPECT_THAT(console.execute("seconds 1"), HasSubstr(R"("frame":61)"));
}

TEST_F(ConsoleTest, ObjDescribesAnObjectAndQuitEndsTheRun) {
    std::string answer = console.execute("obj \"/House/Door 3\"");
    EXPECT_THAT(answer, HasSubstr(R"("tag":"Door")"));
    EXPECT_THAT(answer, HasSubstr(R"("activeInHierarchy":true)"));
    EXPECT_THAT(answer, HasSubstr(R"x({"type":"Recorder","enabled":true})x"));
    // Checked before and after, since quit merely sets a flag: execute still returns its answer,
    // and the caller has to ask quitRequested and stop.
    EXPECT_FALSE(console.quitRequested());
    EXPECT_EQ(console.execute("quit"), R"x({"ok":true})x");
    EXPECT_TRUE(console.quitRequested());
}

// Numbers a command cannot take, built-in and platform commands alike: each is refused with the range it
// had to be in, nothing is stepped, set or loaded, and the next command is answered as usual.
class ConsoleBadNumberTest : public ConsoleTest, public testing::WithParamInterface<Exchange> {
protected:
    // The base constructor has run by now, so the console and the engine exist, and the added
    // commands are answered by the same console as the built-in ones.
    ConsoleBadNumberTest() { engine::addPlatformCommands(console, *engine_); }
};

// The commands after the refused one look for side effects: a loaded scene, a changed time scale,
// a stored K or a frame already stepped.
TEST_P(ConsoleBadNumberTest, IsRefusedWithItsRangeAndTheGameGoesOnAnswering) {
    EXPECT_EQ(console.execute(GetParam().command), GetParam().answer);
    EXPECT_EQ(console.execute("scene"), R"x({"ok":true,"name":"Menu","index":0})x");
    EXPECT_EQ(console.execute("timescale"), R"x({"ok":true,"value":1.0})x");
    // K is the key that the refused prefs rows try to set, and 0 is the answer for a key with no
    // value.
    EXPECT_EQ(console.execute("prefs get K"), R"x({"ok":true,"value":0})x");
    // The frame number must be exactly 1, so the refused command ran none. The time is 1/60
    // rounded to six decimals.
    EXPECT_EQ(console.execute("frames 1"), R"x({"ok":true,"frame":1,"time":0.016667})x");
}

// Many rows hold numbers that a careless conversion would turn into valid ones. 4294967296 is 2 to
// the power 32 and becomes 0 in 32 bits, which would load Menu; 18446744073709551615 would become
// -1. 1e39 is past the largest float, about 3.4e38. The limit for seconds is 1000000 / 60 =
// 16666.667, so 16666.668 is just over it. 0x10 and 1e3 have values within range but are refused
// for the way they are written.
INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleBadNumberTest,
    testing::Values(
        Exchange{"frames 1000001", R"x({"ok":false,"error":"N must be a whole number from 0 to 1000000, not \"1000001\""})x"},
        Exchange{"frames 99999999999999999999",
                 R"x({"ok":false,"error":"N must be a whole number from 0 to 1000000, not \"99999999999999999999\""})x"},
        Exchange{"frames 0x10", R"x({"ok":false,"error":"N must be a whole number from 0 to 1000000, not \"0x10\""})x"},
        Exchange{"frames 1e3", R"x({"ok":false,"error":"N must be a whole number from 0 to 1000000, not \"1e3\""})x"},
        Exchange{"seconds 1e9",
                 R"x({"ok":false,"error":"S must be a number of seconds from 0 to 16666.667 (1000000 frames at this run's frame time), not \"1e9\""})x"},
        Exchange{"seconds 16666.668",
                 R"x({"ok":false,"error":"S must be a number of seconds from 0 to 16666.667 (1000000 frames at this run's frame time), not \"16666.668\""})x"},
        Exchange{"seconds -1",
                 R"x({"ok":false,"error":"S must be a number of seconds from 0 to 16666.667 (1000000 frames at this run's frame time), not \"-1\""})x"},
        Exchange{"timescale 1e39", R"x({"ok":false,"error":"S must be a time scale from 0 to 100, not \"1e39\""})x"},
        Exchange{"timescale 101", R"x({"ok":false,"error":"S must be a time scale from 0 to 100, not \"101\""})x"},
        Exchange{"timescale nan", R"x({"ok":false,"error":"S must be a time scale from 0 to 100, not \"nan\""})x"},
        Exchange{"load 4294967296", R"x({"ok":false,"error":"\"4294967296\" is not in the build list"})x"},
        Exchange{"load 18446744073709551615", R"x({"ok":false,"error":"\"18446744073709551615\" is not in the build list"})x"},
        Exchange{"prefs set K float 1e39",
                 R"x({"ok":false,"error":"VALUE \"1e39\" is not a number from -3.4028235e+38 to 3.4028235e+38"})x"},
        Exchange{"prefs set K int 4294967296", R"x({"ok":false,"error":"VALUE \"4294967296\" is not a 32-bit integer"})x"},
        Exchange{"prefs set K int 2.5", R"x({"ok":false,"error":"VALUE \"2.5\" is not a 32-bit integer"})x"},
        Exchange{"log 99999999999999999999",
                 R"x({"ok":false,"error":"N must be a whole number of zero or more, not \"99999999999999999999\""})x"},
        Exchange{"input move 2 0", R"x({"ok":false,"error":"\"2\" is not a number from -1 to 1"})x"},
        Exchange{"input move 0x1 0", R"x({"ok":false,"error":"\"0x1\" is not a number from -1 to 1"})x"},
        Exchange{"input look 1e39 0", R"x({"ok":false,"error":"\"1e39\" is not a number from -100000 to 100000"})x"},
        Exchange{"input look 0 inf", R"x({"ok":false,"error":"\"inf\" is not a number from -100000 to 100000"})x"},
        Exchange{"call \"/House/Door 3\" Recorder.Add 1e300",
                 R"x({"ok":false,"error":"the argument of Recorder.Add must be an integer from -2147483648 to 2147483647, got 1e+300"})x"}));

// The counterpart of the refusals: 0 and 100 are the ends of the time scale's range and 2147483647
// is the largest 32-bit integer, so the ends themselves are allowed.
TEST_F(ConsoleTest, NumbersAtTheLimitsAreTaken) {
    EXPECT_EQ(console.execute("timescale 100"), R"x({"ok":true,"value":100.0})x");
    EXPECT_EQ(console.execute("timescale 0"), R"x({"ok":true,"value":0.0})x");
    EXPECT_EQ(console.execute("prefs set Coins int 2147483647"), R"x({"ok":true,"value":2147483647})x");
    // The value is stored as a float and printed with a double's digits, which shows the nearest
    // float to 3.4e38 rather than the number typed.
    EXPECT_EQ(console.execute("prefs set LightLife0 float 3.4e38"), R"x({"ok":true,"value":3.3999999521443642e+38})x");
    // Read as octal, 0010 would run 8 frames. The time stays at 0.0 because the time scale set to
    // 0 above still applies.
    EXPECT_EQ(console.execute("frames 0010"), R"x({"ok":true,"frame":10,"time":0.0})x") << "decimal, not octal";
}

TEST_F(ConsoleTest, AnErrorTextKeepsWhatFollowsANulByte) {
    // The length is given because a plain C string would end at the nul: 5 letters, the nul and 4
    // letters make 10. In the answer the nul appears as the six characters of its JSON escape, and
    // the text after it is kept.
    EXPECT_EQ(console.execute(std::string_view("dance\0away", 10)),
              R"x({"ok":false,"error":"unknown command \"dance\u0000away\" (try help)"})x");
}
