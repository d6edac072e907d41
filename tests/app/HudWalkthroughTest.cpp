// The chapter scene's HUD driven by the console scripts under examples/hud, run headless on the shipped
// scenes as a player's taps would drive it.
#include "support/ConsoleRun.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ConsoleRun;
using ::testing::HasSubstr;

const std::filesystem::path kSource = HH_SOURCE_DIR;

// The answers of one script, a line per command; every one of them a success.
std::vector<std::string> runScript(const std::string& name) {
    const ConsoleRun run(kSource / "examples" / "hud" / (name + ".txt"), {"--offline"});
    EXPECT_EQ(run.exitCode(), 0) << run.errors();
    const std::vector<std::string> answers = run.answers();
    for (const std::string& answer : answers)
        EXPECT_THAT(answer, HasSubstr(R"("ok":true)")) << run.transcript();
    return answers;
}

// The number after "key": in an answer.
double numberIn(const std::string& answer, const std::string& key) {
    const std::size_t at = answer.find("\"" + key + "\":");
    EXPECT_NE(at, std::string::npos) << answer;
    return at == std::string::npos ? 0.0 : std::stod(answer.substr(at + key.size() + 3));
}

TEST(HudWalkthrough, ResumingOneSecondAfterThePauseKeepsTheGameRunning) {
    const auto answers = runScript("pause-resume");
    ASSERT_EQ(answers.size(), 12u);
    EXPECT_EQ(answers[6], R"({"ok":true,"paths":["/ScreensCanvas/Pause"]})");
    EXPECT_EQ(numberIn(answers[10], "value"), 1.0);
    EXPECT_EQ(answers[11], R"({"ok":true,"paths":["/GameCanvas/PlayScreen"]})");
}

TEST(HudWalkthrough, AHeldPauseFreezesGameTimeAfterItsDelay) {
    const auto answers = runScript("pause-held");
    ASSERT_EQ(answers.size(), 10u);
    EXPECT_EQ(numberIn(answers[7], "value"), 0.0);
    const double frozenAt = numberIn(answers[6], "time");
    EXPECT_NEAR(frozenAt, 2.0 + 2.5, 0.02);
    EXPECT_EQ(numberIn(answers[8], "time"), frozenAt);
    EXPECT_EQ(numberIn(answers[9], "time"), frozenAt);
}

TEST(HudWalkthrough, TheTriesCountdownRunsOutAndTheMenuLoads) {
    const auto answers = runScript("tries-countdown");
    ASSERT_EQ(answers.size(), 17u);
    EXPECT_EQ(answers[6], R"({"ok":true,"paths":["/ScreensCanvas/TriesScreen"]})");
    EXPECT_EQ(answers[8], R"({"ok":true,"value":"9"})");
    EXPECT_EQ(answers[10], R"({"ok":true,"value":"3"})");
    EXPECT_EQ(answers[12], R"({"ok":true,"value":"0"})");
    EXPECT_EQ(answers[13], R"({"ok":true,"value":0})");
    EXPECT_THAT(answers[14], HasSubstr(R"("name":"Levels")"));
    EXPECT_THAT(answers[16], HasSubstr(R"("name":"Menu")"));
}

TEST(HudWalkthrough, TheTorchBatteryDrainsOnlyWhileOnAndOffersAVideoWhenEmpty) {
    const auto answers = runScript("torch-battery");
    ASSERT_EQ(answers.size(), 22u);
    const double full = numberIn(answers[7], "value");
    EXPECT_NEAR(full, 0.01, 0.0001);
    EXPECT_EQ(answers[8], R"({"ok":true,"paths":[]})");
    // Off: two seconds leave it where it was.
    EXPECT_EQ(numberIn(answers[13], "value"), numberIn(answers[11], "value"));
    // On again: 0.002 a second, and the gauge shows it.
    const double drained = numberIn(answers[16], "value");
    EXPECT_NEAR(numberIn(answers[11], "value") - drained, 0.004, 0.0002);
    EXPECT_NEAR(numberIn(answers[17], "value"), drained, 1e-6);
    // Empty: the light is out and the video offer is up.
    EXPECT_LT(numberIn(answers[19], "value"), 0.0);
    EXPECT_EQ(answers[20], R"({"ok":true,"paths":["/GameCanvas/PlayScreen/vidBtn4BetLif"]})");
    EXPECT_EQ(answers[21], R"({"ok":true,"paths":[]})");
}

} // namespace
