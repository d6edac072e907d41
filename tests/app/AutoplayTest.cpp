// The autoplay bot run as a player starts the game: the binary headless from a fresh data directory, with
// the test ad networks answering and offline, on the happy path and on each capture path. It must clear the
// chapter through its inputs alone and leave the menu showing the next chapter open (after chapter 3, the
// menu back after the phone call).
#include "support/AutoplayRun.h"

#include <cctype>
#include <gmock/gmock.h>

namespace {

using app_testing::holdsInOrder;
using app_testing::playHeadless;
using app_testing::ProcessResult;
using app_testing::TempDir;
using ::testing::HasSubstr;

struct AutoplayCase {
    std::string chapter;
    std::vector<std::string> options;
    std::vector<std::string> expected; // what the output must hold, in this order
};

std::string describe(const AutoplayCase& c) {
    std::string name = c.chapter;
    for (const std::string& option : c.options)
        name += " " + option;
    return name;
}

void PrintTo(const AutoplayCase& c, std::ostream* os) {
    *os << describe(c);
}

std::string testName(const ::testing::TestParamInfo<AutoplayCase>& info) {
    std::string name = describe(info.param);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

class AutoplayRun : public ::testing::TestWithParam<AutoplayCase> {};

TEST_P(AutoplayRun, ClearsTheChapterAndTheMenuShowsTheNextOpen) {
    const AutoplayCase& c = GetParam();
    TempDir data("hh-autoplay");
    std::vector<std::string> options{"--autoplay", c.chapter};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const ProcessResult result = playHeadless(data, options);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_TRUE(holdsInOrder(result.out, c.expected));
    EXPECT_THAT(result.out, ::testing::Not(HasSubstr("not cleared")));
}

const std::string kChapterOne = "summary: chapter 1 cleared";
const std::string kChapterOneOpensTwo = "the menu shows /MenuCanvas/Panel1/Chapter2 open";
const std::string kChapterTwo = "summary: chapter 2 cleared";
const std::string kChapterTwoOpensThree = "the menu shows /MenuCanvas/Panel1/Chapter3 open";
// A fresh store has only chapter 1 open, so the bot clears it on the way to chapter 2.
const std::vector<std::string> kBothChapters{kChapterOne, kChapterOneOpensTwo, kChapterTwo,
                                             kChapterTwoOpensThree};
// Chapter 3 opens nothing: it is cleared when the phone call rings and the menu comes back.
const std::vector<std::string> kThreeChapters{
    kChapterOne,           kChapterOneOpensTwo,          kChapterTwo,
    kChapterTwoOpensThree, "summary: chapter 3 cleared", "the phone call rang and the menu came back"};

INSTANTIATE_TEST_SUITE_P(Chapters, AutoplayRun,
                         ::testing::Values(AutoplayCase{"chapter1", {}, {kChapterOne, kChapterOneOpensTwo}},
                                           AutoplayCase{
                                               "chapter1", {"--offline"}, {kChapterOne, kChapterOneOpensTwo}},
                                           AutoplayCase{"chapter2", {}, kBothChapters},
                                           AutoplayCase{"chapter2", {"--offline"}, kBothChapters},
                                           // Here the hunter meets the walk to the back gate and the bot
                                           // steps back from it before going on.
                                           AutoplayCase{"chapter2", {"--seed", "1"}, kBothChapters},
                                           // Here the dog wanders toward the annex as the bot reaches the
                                           // car; it must stay in the yard through the clear screens.
                                           AutoplayCase{"chapter2", {"--seed", "4"}, kBothChapters},
                                           // Here the bot backs from the hunter into the dining room and
                                           // waits there for it to leave the way to the front door.
                                           AutoplayCase{"chapter2", {"--seed", "2"}, kBothChapters},
                                           // Here the hunter wanders to the opened task doors: it must not
                                           // pass them to the back rooms and the stairs.
                                           AutoplayCase{"chapter2", {"--seed", "3"}, kBothChapters},
                                           AutoplayCase{"chapter2", {"--seed", "7"}, kBothChapters},
                                           // Here the dog roams the yard's east side as the bot walks the
                                           // side path and the lane, and comes back toward the annex.
                                           AutoplayCase{"chapter2", {"--seed", "5"}, kBothChapters},
                                           AutoplayCase{"chapter2", {"--seed", "8"}, kBothChapters},
                                           AutoplayCase{"chapter2", {"--seed", "6"}, kBothChapters},
                                           AutoplayCase{"chapter2", {"--seed", "9"}, kBothChapters},
                                           AutoplayCase{"chapter3", {}, kThreeChapters},
                                           AutoplayCase{"chapter3", {"--offline"}, kThreeChapters},
                                           AutoplayCase{"all", {}, kThreeChapters},
                                           AutoplayCase{"all", {"--offline"}, kThreeChapters}),
                         testName);

// The Dog catches the bot on its first one, two or three tries in the yard; each time it takes another
// chance, wakes in the cell with that try's keys, walks the try up to the yard again, and clears the chapter
// on the try after the last catch.
INSTANTIATE_TEST_SUITE_P(
    CapturePaths, AutoplayRun,
    ::testing::Values(
        AutoplayCase{"chapter1",
                     {"--autoplay-capture", "1"},
                     {"3 tries left", "summary: chapter 1 cleared", "tries used 1"}},
        AutoplayCase{"chapter1",
                     {"--autoplay-capture", "2"},
                     {"2 tries left", "summary: chapter 1 cleared", "tries used 2"}},
        AutoplayCase{"chapter1",
                     {"--autoplay-capture", "3"},
                     {"1 try left", "summary: chapter 1 cleared", "tries used 3"}},
        // Chapters 1 and 2 are played straight through on the way. In chapter 3 the bot walks
        // into the dog's pen before the meat: the catch starts the chapter again, no try taken.
        AutoplayCase{"chapter3",
                     {"--autoplay-capture", "1"},
                     {"summary: chapter 1 cleared, game time", "tries used 0", "summary: chapter 2 cleared",
                      "chapter 3 [caught]", "the chapter starts again", "summary: chapter 3 cleared",
                      "tries used 0, hints bought 0, caught 1 time"}},
        // Chapter 2's sleeping room: too close to the sleeper, punched, woken in cell B; another
        // chance, then try 2 with the first copies (jail key 1, the leaf knocked down, switches
        // J1, key box 1, KB1, golden key 1).
        AutoplayCase{"chapter2",
                     {"--autoplay-capture", "1"},
                     {"summary: chapter 1 cleared", "tries used 0", "chapter 2 [caught]", "3 tries left",
                      "chapter 2 [try 2] jail key 1 taken in cell B", "chapter 2 [try 2] switches J1 pressed",
                      "chapter 2 [try 2] golden key 1 picked up", "summary: chapter 2 cleared",
                      "tries used 1, hints bought 0", kChapterTwoOpensThree}},
        // The second catch is the hunter's, in the house after the golden key: no tries screen, the
        // chapter starts again from its beginning and is played through once more.
        AutoplayCase{"chapter2",
                     {"--autoplay-capture", "2"},
                     {"3 tries left", "chapter 2 [try 2] golden key 1 picked up",
                      "chapter 2 [caught] caught on try 2, the chapter starts again",
                      "chapter 2 [after catch 2] chapter 2 started again",
                      "chapter 2 [after catch 2] golden key picked up by the sleeper",
                      "summary: chapter 2 cleared", "tries used 1, hints bought 0, caught 2 times",
                      kChapterTwoOpensThree}}),
    testName);

// Offline another chance needs a video that never comes: the tries screen shows there is no network, and the
// bot takes the way the game leaves open, restarting the chapter, which it then plays through from its start.
// The catch takes no try: the restart gives all four back.
INSTANTIATE_TEST_SUITE_P(
    OfflineCapturePaths, AutoplayRun,
    ::testing::Values(
        AutoplayCase{"chapter1",
                     {"--offline", "--autoplay-capture", "1"},
                     {"chapter 1 [caught] caught on try 1, another chance refused "
                      "(name:nointernetconnect shows), the chapter starts again",
                      "chapter 1 [after catch 1] chapter 1 started again",
                      "chapter 1 [after catch 1] key 1 taken by the shed", "summary: chapter 1 cleared",
                      "tries used 0, hints bought 0, caught 1 time", kChapterOneOpensTwo}},
        // Twice refused: each catch restarts the chapter and is again a catch on try 1.
        AutoplayCase{"chapter1",
                     {"--offline", "--autoplay-capture", "2"},
                     {"caught on try 1, another chance refused", "[after catch 1]",
                      "caught on try 1, another chance refused", "[after catch 2]",
                      "summary: chapter 1 cleared", "tries used 0, hints bought 0, caught 2 times"}},
        AutoplayCase{"chapter2",
                     {"--offline", "--autoplay-capture", "1"},
                     {"summary: chapter 1 cleared", "tries used 0",
                      "chapter 2 [caught] caught on try 1, another chance refused",
                      "chapter 2 [after catch 1] chapter 2 started again",
                      "chapter 2 [after catch 1] golden key picked up by the sleeper",
                      "summary: chapter 2 cleared", "tries used 0, hints bought 0, caught 1 time",
                      kChapterTwoOpensThree}},
        // No tries screen in chapter 3: the catch reloads the chapter, with or without a network.
        AutoplayCase{"chapter3",
                     {"--offline", "--autoplay-capture", "1"},
                     {"summary: chapter 2 cleared", "chapter 3 [caught]", "the chapter starts again",
                      "summary: chapter 3 cleared", "tries used 0, hints bought 0, caught 1 time"}}),
    testName);

} // namespace
