// Chapter 2's completion in the shipped chapter scene, driven by examples/chapter2/completion.txt: the car's
// point does nothing until armed, then clears the chapter once, shows its closing panels and returns to the
// menu with the third chapter unlocked.
#include "support/ConsoleRun.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ConsoleRun;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kScript =
    std::filesystem::path(HH_SOURCE_DIR) / "examples" / "chapter2" / "completion.txt";

const char* const kCoins = "prefs get Coins";
const char* const kUnlock = "prefs get Chap2Unlock2";
const char* const kPosition = "get /Player Transform.position";
const char* const kChapterThreeButton = "get /MenuCanvas/Panel1/Chapter3 Button.interactable";

std::string value(int v) {
    return R"({"ok":true,"value":)" + std::to_string(v) + "}";
}

std::string flag(bool on) {
    return std::string(R"({"ok":true,"value":)") + (on ? "true" : "false") + "}";
}

// The x of an answered position.
double xIn(const std::string& answer) {
    const std::size_t at = answer.find('[');
    EXPECT_NE(at, std::string::npos) << answer;
    return at == std::string::npos ? 0.0 : std::stod(answer.substr(at + 1));
}

bool shown(const std::string& objAnswer) {
    return objAnswer.find(R"("activeInHierarchy":true)") != std::string::npos;
}

TEST(ChapterTwoCompletion, TheArmedCarPointClearsOncePaysOnceAndReturnsToTheMenuWithChapterThreeOpen) {
    const ConsoleRun run(kScript);
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;

    // A fresh store: no coins, chapter 3 locked and its button not interactable.
    EXPECT_EQ(run.answerTo(kCoins), value(0));
    EXPECT_EQ(run.answerTo(kUnlock), value(0));
    EXPECT_EQ(run.answerTo(kChapterThreeButton), flag(false));
    EXPECT_EQ(run.answerTo("get GameComplete.finalDist"), value(-1));

    // Disarmed, the walk ends against the car inside the volume (x -21.5 to -19.5) and clears nothing.
    EXPECT_LT(xIn(run.answerTo(kPosition, 1)), -19.5) << transcript;
    EXPECT_EQ(run.answerTo(kUnlock, 2), value(0));

    // Armed, the walk stops 2 m short of the point, where the clear took the controls.
    EXPECT_GT(xIn(run.answerTo(kPosition, 2)), -19.0) << transcript;
    EXPECT_EQ(run.answerTo("get GameComplete.finalDist", 2), value(-1));
    EXPECT_EQ(run.answerTo(kUnlock, 3), value(1));
    EXPECT_EQ(run.answerTo(kCoins, 2), value(100));
    EXPECT_TRUE(shown(run.answerTo("obj /PanelsCanvas/Panel6")));
    EXPECT_FALSE(shown(run.answerTo("obj /GameCanvas/PlayScreen")));

    // Stepping into the volume again pays nothing more.
    EXPECT_EQ(run.answerTo(kCoins, 3), value(100));

    // The closing panels in turn, then none.
    EXPECT_FALSE(shown(run.answerTo("obj /PanelsCanvas/Panel6", 2)));
    EXPECT_TRUE(shown(run.answerTo("obj /PanelsCanvas/Panel7", 1)));
    EXPECT_FALSE(shown(run.answerTo("obj /PanelsCanvas/Panel7", 2)));
    EXPECT_TRUE(shown(run.answerTo("obj /PanelsCanvas/Panel8", 1)));
    EXPECT_FALSE(shown(run.answerTo("obj /PanelsCanvas/Panel8", 2)));
    EXPECT_EQ(run.answerTo("get GameComplete.counter"), value(2));

    // The menu, with the coins paid once and the third chapter's button open.
    EXPECT_EQ(run.answerTo("scene"), R"({"ok":true,"name":"Menu","index":0})");
    EXPECT_EQ(run.answerTo(kCoins, 4), value(100));
    EXPECT_EQ(run.answerTo(kUnlock, 4), value(1));
    EXPECT_EQ(run.answerTo(kChapterThreeButton, 2), flag(true));
}

} // namespace
