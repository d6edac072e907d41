// Chapter 3 played from the menu to the phone call by examples/chapter3/walkthrough.txt, and entered again.
#include "support/ConsoleRun.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ConsoleRun;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kScript =
    std::filesystem::path(HH_SOURCE_DIR) / "examples" / "chapter3" / "walkthrough.txt";

std::string value(int v) {
    return R"({"ok":true,"value":)" + std::to_string(v) + "}";
}

const char* const kStage = "get Chapter3Handler.nxtObjCnter";
const char* const kMarker = "get Chapter3Handler.paritclConter";
const char* const kClear = "find name Clear";
const char* const kClearShown = R"({"ok":true,"paths":["/ScreensCanvas/Clear"]})";

TEST(ChapterThreeWalkthrough, EveryStageFromTheMeatToThePhoneCallThenAFreshChainFromTheMenu) {
    const ConsoleRun run(kScript);
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;

    EXPECT_EQ(run.answerTo("scene"), R"({"ok":true,"name":"Chap3","index":2})");
    // The stage at each read: after the start, every clear screen, pick-up and trap, in the chain's order.
    const int stages[] = {0, 1, 2, 3, 6, 7, 8, 8, 9, 10, 11, 12, 13, 13, 14, 15};
    for (std::size_t i = 0; i < std::size(stages); ++i)
        EXPECT_EQ(run.answerTo(kStage, int(i) + 1), value(stages[i])) << "read " << i + 1;
    // Every clear screen the walk taps through was up: stages 1, 2, 8, 11 and after the kick.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(run.answerTo(kClear, i), kClearShown) << i;
    // Three fires light M15 to M17; the fourth leaves no marker on.
    EXPECT_EQ(run.answerTo(kMarker, 11), value(18));
    EXPECT_EQ(run.answerTo(kMarker, 12), value(19));

    // The call rings, the closing scene runs, and 60 s later the menu.
    EXPECT_EQ(run.answerTo("get Chapter3Handler.finalCounter"), value(1));
    EXPECT_EQ(run.answerTo("get /Music/PhoneCall AudioSource.enabled"), R"({"ok":true,"value":true})");
    EXPECT_EQ(run.answerTo("scene", 2), R"({"ok":true,"name":"Menu","index":0})");

    // Entered again: the chain starts over.
    EXPECT_EQ(run.answerTo("scene", 3), R"({"ok":true,"name":"Chap3","index":2})");
    EXPECT_EQ(run.answerTo(kStage, 17), value(0));
    EXPECT_EQ(run.answerTo(kMarker, 13), value(0));
    EXPECT_EQ(run.answerTo("get Chapter3Handler.finalCounter", 2), value(0));
}

} // namespace
