/*
 * Checks how command lines become launch options, by parsing argument lists inside the test
 * without starting the game. Every case goes through parse, which builds new options and a new
 * CLI11 app, so nothing carries over from one case to the next. Accepted lines are judged by the
 * option fields and by what opensWindow and adSettings derive from them. Refused lines surface as
 * CLI11 parse errors, which refusal turns into text so that the exact message can be compared.
 */
#include "LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LaunchOptions parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    CLI::App app("test");
    addLaunchOptions(app, options);
    // The first entry stands for the program name, which CLI11 does not treat as an argument. The
    // other pointers borrow the text of the caller's strings, which outlive the parse. A refused
    // argument leaves this function as an exception, and refusal relies on that.
    std::vector<const char*> argv{"hushed-house"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    app.parse(int(argv.size()), argv.data());
    return options;
}

// The two booleans are the expected results for the arguments, not settings. The name becomes part
// of the test's name, so GoogleTest needs it to be unique and free of spaces and punctuation.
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

// The rows pin down one rule: the ad networks use the game clock when a console script runs
// without a window, or whenever --ad-deterministic is given. --console alone already means no
// window, --console-window brings it back, and --headless overrides that again.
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

// What the command line says to each: "" when it was accepted.
std::string refusal(const std::vector<std::string>& arguments) {
    // Only parse errors become text; another exception passes through and fails the test. The
    // parsed options are dropped, since only acceptance matters here.
    try {
        parse(arguments);
    } catch (const CLI::ParseError& error) {
        return error.what();
    }
    return "";
}

TEST(LaunchOptions, NumbersAreDecimalAndWithinTheirRangeOrTheCommandLineIsRefused) {
    // Several values are chosen because a careless conversion would let them in. 4294967312 is
    // 2^32 + 16 and would wrap to 16, the smallest height allowed; 18446744073709551616 is 2^64
    // and would wrap to seed 0; 0x400 read as hexadecimal is 1024, a valid width. nan compares
    // false with both limits, so a plain test for too small or too large misses it.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--frames", "99999999999999999999999"},
         "--frames: \"99999999999999999999999\" is not an integer from 0 to 9223372036854775807"},
        {{"--frames", "-1"}, "--frames: \"-1\" is not an integer from 0 to 9223372036854775807"},
        {{"--frames", "0x10"}, "--frames: \"0x10\" is not an integer from 0 to 9223372036854775807"},
        {{"--frames", "1e3"}, "--frames: \"1e3\" is not an integer from 0 to 9223372036854775807"},
        {{"--seed", "-1"}, "--seed: \"-1\" is not an integer from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"},
         "--seed: \"18446744073709551616\" is not an integer from 0 to 18446744073709551615"},
        {{"--dt", "nan"}, "--dt: \"nan\" is not a number from 0.001 to 1"},
        {{"--dt", "inf"}, "--dt: \"inf\" is not a number from 0.001 to 1"},
        {{"--dt", "1e39"}, "--dt: \"1e39\" is not a number from 0.001 to 1"},
        {{"--dt", "0"}, "--dt: \"0\" is not a number from 0.001 to 1"},
        {{"--width", "0x400"}, "--width: \"0x400\" is not an integer from 16 to 8192"},
        {{"--height", "4294967312"}, "--height: \"4294967312\" is not an integer from 16 to 8192"},
        {{"--render-scale", "nan"}, "--render-scale: \"nan\" is not a number from 0.1 to 1"},
        {{"--ad-latency", "nan"}, "--ad-latency: \"nan\" is not a number of seconds between 0 and 3600"},
        {{"--ad-fill", "every:99999999999999999999"},
         "--ad-fill: \"every:99999999999999999999\" needs a whole number K of at least 1 after every:"},
    };
    // The messages must match in full, and the failure note prints two arguments, so each case
    // needs at least an option and its value.
    for (const auto& c : cases) EXPECT_EQ(refusal(c.arguments), c.error) << c.arguments[0] << " " << c.arguments[1];
}

TEST(LaunchOptions, NumbersAtTheEdgesOfTheirRangesAreTakenInDecimal) {
    // Each number sits on a limit of its range except the width: 0100 would be 64 in octal, which
    // is also within range, so only the resulting value shows which base was used.
    const LaunchOptions options = parse({"--frames", "0", "--seed", "18446744073709551615", "--dt", "0.001",
                                         "--width", "0100", "--height", "8192", "--render-scale", "1"});
    EXPECT_EQ(options.frames, 0);
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_FLOAT_EQ(options.frameSeconds, 0.001f);
    EXPECT_EQ(options.width, 100) << "decimal, not octal";
    EXPECT_EQ(options.height, 8192);
    EXPECT_FLOAT_EQ(options.renderScale, 1.0f);
}

TEST(LaunchOptions, AConsoleFileThatIsAFolderIsRefused) {
    // This has to be a folder that really exists, because a path that does not exist is accepted
    // at this point, as the last check shows.
    const std::string folder = std::string(HH_SOURCE_DIR) + "/scenes";
    EXPECT_EQ(refusal({"--console", folder}), "--console: " + folder + " is a folder, not a file of commands");
    EXPECT_EQ(refusal({"--console", "-"}), "");
    EXPECT_EQ(refusal({"--console", "missing.txt"}), "") << "a missing file is told when the run starts";
}

} // namespace
