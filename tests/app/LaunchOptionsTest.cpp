#include "LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LaunchOptions parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    CLI::App app("test");
    addLaunchOptions(app, options);
    std::vector<const char*> argv{"hushed-house"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    app.parse(int(argv.size()), argv.data());
    return options;
}

struct ClockCase {
    const char* name;
    std::vector<std::string> arguments;
    bool window;
    bool gameClock;
};

class AdClockOfARun : public testing::TestWithParam<ClockCase> {};

TEST_P(AdClockOfARun, ConsoleRunsWithoutAWindowPutTheAdNetworksOnTheGameClock) {
    const LaunchOptions options = parse(GetParam().arguments);
    EXPECT_EQ(options.opensWindow(), GetParam().window);
    EXPECT_EQ(options.adSettings().deterministic, GetParam().gameClock);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, AdClockOfARun,
    testing::Values(ClockCase{"Windowed", {}, true, false},
                    ClockCase{"PlainHeadless", {"--headless"}, false, false},
                    ClockCase{"HeadlessFrames", {"--headless", "--frames", "10"}, false, false},
                    ClockCase{"HeadlessConsole", {"--headless", "--console", "run.txt"}, false, true},
                    ClockCase{"ConsoleAlone", {"--console", "-"}, false, true},
                    ClockCase{"HeadlessWinsOverConsoleWindow",
                              {"--headless", "--console-window", "--console", "run.txt"}, false, true},
                    ClockCase{"ConsoleWindow", {"--console-window", "--console", "run.txt"}, true, false},
                    ClockCase{"AskedForWindowed", {"--ad-deterministic"}, true, true},
                    ClockCase{"AskedForHeadless", {"--headless", "--frames", "10", "--ad-deterministic"}, false, true},
                    ClockCase{"AskedForConsoleWindow",
                              {"--console-window", "--console", "run.txt", "--ad-deterministic"}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
