// A console script run headless answers the same on any machine, however busy: the ad networks follow the
// frames the script steps, not the wall clock.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using app_testing::GameProcess;
using app_testing::ProcessResult;
using app_testing::TempDir;

const std::filesystem::path kDemo = std::filesystem::path(HH_SOURCE_DIR) / "examples" / "ads-demo";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

TEST(HeadlessConsole, TheRewardedWalkthroughAnswersTheSameInTwoRunsSideBySide) {
    TempDir first("hh-console-a"), second("hh-console-b");
    auto start = [](const TempDir& data) {
        return std::make_unique<GameProcess>(
            std::vector<std::string>{"--headless", "--scenes", kDemo.string(), "--data-dir", data.path().string(),
                                     "--console", (kDemo / "rewarded.txt").string(), "--log-level", "error"},
            GameProcess::inheritedEnvironment());
    };
    // Both at once, so that each runs on a machine the other keeps busy.
    std::unique_ptr<GameProcess> a = start(first), b = start(second);
    const ProcessResult resultA = a->finish(std::chrono::seconds(120));
    const ProcessResult resultB = b->finish(std::chrono::seconds(120));
    ASSERT_EQ(resultA.exitCode, 0) << resultA.err;
    ASSERT_EQ(resultB.exitCode, 0) << resultB.err;

    const std::vector<std::string> answers = lines(resultA.out);
    EXPECT_EQ(answers, lines(resultB.out));
    ASSERT_GE(answers.size(), 15u) << resultA.out;
    // The video loaded within the script's 1.5 s, played its 3 s and granted the 50 pending coins.
    EXPECT_EQ(answers[7], R"({"ok":true,"paths":["/AdloadingScreen"]})");
    EXPECT_EQ(answers[11], R"({"ok":true,"value":0})");
    EXPECT_EQ(answers[12], R"({"ok":true,"value":50})");
}

} // namespace
