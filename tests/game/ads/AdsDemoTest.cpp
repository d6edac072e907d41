/*
 * Plays the example ad walkthrough against the test ad networks under three conditions and checks
 * what its commands answer. A case adjusts the ad settings, starts the ads, loads the Menu scene
 * and runs the command file line by line; the answers are then read by position. Online, the 50
 * coins arrive and the flag ends at 0; offline, no coins arrive and the flag stays at 1.
 */
#include "support/GameFixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

struct DemoCase {
    const char* name;
    bool online;
    bool primaryFills;
    int coinsAfter;
    int flagAfter;
};

class AdsDemoTest : public game_testing::GameFixture, public ::testing::WithParamInterface<DemoCase> {
protected:
    // The answers of every command of the walkthrough, in order.
    std::vector<std::string> runWalkthrough() {
        const std::filesystem::path demo = std::filesystem::path(HH_SOURCE_DIR) / "examples" / "ads-demo";
        useScenes(demo);
        engine::ads::TestAdSettings settings = deterministicAds();
        settings.online = GetParam().online;
        // With the primary network empty the case still expects 50 coins, so the reward has to
        // come through the fallback.
        if (!GetParam().primaryFills) settings.primaryFill = engine::ads::FillPolicy::never();
        startAds(settings);
        load("Menu");
        std::vector<std::string> answers;
        std::ifstream file(demo / "rewarded.txt");
        // Blank lines and # lines give no answer, so an answer's index counts commands, not lines
        // of the file.
        for (std::string line; std::getline(file, line);)
            if (!line.empty() && line[0] != '#') answers.push_back(run(line));
        return answers;
    }
};

TEST_P(AdsDemoTest, TheWalkthroughGrantsThePendingCoinsOrKeepsTheFlag) {
    const std::vector<std::string> answers = runWalkthrough();
    // Fatal on a mismatch, because the checks below index up to 12; a command added to the file
    // moves those positions.
    ASSERT_EQ(answers.size(), 15u);
    for (const std::string& answer : answers)
        EXPECT_NE(answer.find("\"ok\":true"), std::string::npos) << answer;
    EXPECT_EQ(answers[0], R"({"ok":true,"value":0})");
    EXPECT_EQ(answers[4], GetParam().online ? R"({"ok":true,"value":"/AdloadingScreen"})"
                                            : R"({"ok":true,"value":null})");
    EXPECT_EQ(answers[5], GetParam().online ? R"({"ok":true,"value":null})"
                                            : R"({"ok":true,"value":"/nointernetconnect"})");
    EXPECT_EQ(answers[11], R"({"ok":true,"value":)" + std::to_string(GetParam().flagAfter) + "}");
    EXPECT_EQ(answers[12], R"({"ok":true,"value":)" + std::to_string(GetParam().coinsAfter) + "}");
}

INSTANTIATE_TEST_SUITE_P(Runs, AdsDemoTest,
                         ::testing::Values(DemoCase{"Online", true, true, 50, 0},
                                           DemoCase{"Offline", false, true, 0, 1},
                                           DemoCase{"PrimaryEmpty", true, false, 50, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
