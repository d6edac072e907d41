#include "engine/platform/Console.h"
#include "engine/store/Prefs.h"
#include "support/Recorder.h"
#include "support/SceneFolderFixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing_support::Recorder;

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

struct Exchange {
    const char* command;
    const char* answer;
};

class ConsoleExchangeTest : public ConsoleTest, public testing::WithParamInterface<Exchange> {};

TEST_P(ConsoleExchangeTest, AnswersWithOneJsonLine) {
    EXPECT_EQ(console.execute(GetParam().command), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleExchangeTest,
    testing::Values(
        Exchange{"scene", R"x({"ok":true,"name":"Menu","index":0})x"},
        Exchange{"frames 0", R"x({"ok":true,"frame":0,"time":0.0})x"},
        Exchange{"prefs get \"Is Demo\"", R"x({"ok":true,"value":0})x"},
        Exchange{"prefs set Coins int 150", R"x({"ok":true,"value":150})x"},
        Exchange{"prefs set LightLife0 float -0.5", R"x({"ok":true,"value":-0.5})x"},
        Exchange{"prefs set Coins int lots", R"x({"ok":false,"error":"VALUE \"lots\" is not a 32-bit integer"})x"},
        Exchange{"prefs set Coins text 1", R"x({"ok":false,"error":"VALUE \"1\" is not a 32-bit integer (the type is int or float)"})x"},
        Exchange{"find tag Door", R"x({"ok":true,"paths":["/House/Door 3"]})x"},
        Exchange{"find name Hidden", R"x({"ok":true,"paths":[]})x"},
        Exchange{"find class Recorder", R"x({"ok":true,"paths":["/House/Door 3"]})x"},
        Exchange{"get \"/House/Door 3\" Recorder.label", R"x({"ok":true,"value":"door"})x"},
        Exchange{"set \"/House/Door 3\" Recorder.calls 4", R"x({"ok":true,"value":4})x"},
        Exchange{"set \"/House/Door 3\" Recorder.target /House/Hidden", R"x({"ok":true,"value":"/House/Hidden"})x"},
        Exchange{"get \"/House/Door 3\" Recorder.target", R"x({"ok":true,"value":null})x"},
        Exchange{"set Recorder.classCounter 3", R"x({"ok":true,"value":3})x"},
        Exchange{"call \"/House/Door 3\" Recorder.Add 5", R"x({"ok":true})x"},
        Exchange{"call \"/House/Door 3\" Recorder.Add five", R"x({"ok":false,"error":"Recorder.Add takes an integer"})x"},
        Exchange{"call \"/House/Door 3\" Recorder.Fly", R"x({"ok":false,"error":"Recorder has no method Fly"})x"},
        Exchange{"get \"/House/Door 3\" Recorder.colour", R"x({"ok":false,"error":"Recorder has no field colour"})x"},
        Exchange{"set \"/House/Door 3\" Recorder.calls many", R"x({"ok":false,"error":"Recorder.calls: expected an integer"})x"},
        Exchange{"get /House/Nobody Recorder.calls",
                 R"x({"ok":false,"error":"no object at /House/Nobody (paths start at a scene root: /Root/Child, //Kept)"})x"},
        Exchange{"get Ghost.field", R"x({"ok":false,"error":"unknown class Ghost"})x"},
        Exchange{"frames -3", R"x({"ok":false,"error":"N must be a whole number of zero or more, not \"-3\""})x"},
        Exchange{"load Attic", R"x({"ok":false,"error":"\"Attic\" is not in the build list"})x"},
        Exchange{"obj \"/House/Door 3", R"x({"ok":false,"error":"a double quote is left open"})x"},
        Exchange{"dance", R"x({"ok":false,"error":"unknown command \"dance\" (try help)"})x"},
        Exchange{"# a comment", ""}, Exchange{"   ", ""}));

TEST_F(ConsoleTest, FramesStepTheGameAndLoadsLandAtTheEndOfTheNextFrame) {
    EXPECT_EQ(console.execute("load Levels"), R"x({"ok":true,"pending":1})x");
    EXPECT_EQ(console.execute("scene"), R"x({"ok":true,"name":"Menu","index":0})x");
    EXPECT_THAT(console.execute("frames 1"), HasSubstr(R"("frame":1)"));
    EXPECT_EQ(console.execute("scene"), R"x({"ok":true,"name":"Levels","index":1})x");
    EXPECT_THAT(console.execute("seconds 1"), HasSubstr(R"("frame":61)"));
}

TEST_F(ConsoleTest, ObjDescribesAnObjectAndQuitEndsTheRun) {
    std::string answer = console.execute("obj \"/House/Door 3\"");
    EXPECT_THAT(answer, HasSubstr(R"("tag":"Door")"));
    EXPECT_THAT(answer, HasSubstr(R"("activeInHierarchy":true)"));
    EXPECT_THAT(answer, HasSubstr(R"x({"type":"Recorder","enabled":true})x"));
    EXPECT_FALSE(console.quitRequested());
    EXPECT_EQ(console.execute("quit"), R"x({"ok":true})x");
    EXPECT_TRUE(console.quitRequested());
}
