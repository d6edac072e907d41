/*
 * Checks how ad command-line options become TestAdSettings. Each test hands its arguments to
 * parse, which runs a fresh CLI11 app and returns the settings together with any error text. The
 * tests cover the defaults, every option used at once, the precedence between shared and
 * single-network fill, and the wording of refusals.
 */
#include "AdOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::ads {
namespace {

// When error is not empty the settings may be only partly filled in, so tests check error before
// relying on them.
struct Parsed {
    TestAdSettings settings;
    std::string error; // empty when the command line was accepted
};

Parsed parse(std::vector<std::string> arguments) {
    Parsed parsed;
    CLI::App app("test");
    addAdOptions(app, parsed.settings);
    // CLI11 takes the first entry as the program name and does not parse it, so the real arguments
    // start at index 1.
    std::vector<const char*> argv{"hushed-house"};
    // These pointers refer to the strings in arguments, which is a by-value parameter and so
    // outlives the parse call.
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    try {
        app.parse(int(argv.size()), argv.data());
    } catch (const CLI::ParseError& error) {
        parsed.error = error.what();
    }
    return parsed;
}

TEST(AdOptions, DefaultsWithoutOptions) {
    Parsed parsed = parse({});
    // Stops here on a refused command line, as the checks below would then only add noise.
    ASSERT_EQ(parsed.error, "");
    const TestAdSettings& s = parsed.settings;
    EXPECT_TRUE(s.online);
    EXPECT_EQ(s.primaryFill, FillPolicy::always());
    EXPECT_EQ(s.secondaryFill, FillPolicy::always());
    EXPECT_DOUBLE_EQ(s.latencySeconds, 0.5);
    EXPECT_DOUBLE_EQ(s.durationSeconds, 3.0);
    EXPECT_EQ(s.outcome, ShowOutcome::Complete);
    EXPECT_EQ(s.platform, RuntimePlatform::Android);
    EXPECT_FALSE(s.deterministic);
}

TEST(AdOptions, EachOptionSetsItsSetting) {
    // Each value differs from its default, so an option that was ignored would show up. The
    // latency of 0 also proves that the lower limit itself is accepted.
    Parsed parsed = parse({"--offline", "--ad-fill", "every:3", "--ad-latency", "0", "--ad-duration", "1.25",
                           "--ad-outcome", "skip", "--platform", "windows-editor", "--ad-deterministic"});
    ASSERT_EQ(parsed.error, "");
    const TestAdSettings& s = parsed.settings;
    EXPECT_FALSE(s.online);
    // The shared --ad-fill reaches both networks.
    EXPECT_EQ(s.primaryFill, FillPolicy::everyKth(3));
    EXPECT_EQ(s.secondaryFill, FillPolicy::everyKth(3));
    EXPECT_DOUBLE_EQ(s.latencySeconds, 0.0);
    EXPECT_DOUBLE_EQ(s.durationSeconds, 1.25);
    EXPECT_EQ(s.outcome, ShowOutcome::Skip);
    EXPECT_EQ(s.platform, RuntimePlatform::WindowsEditor);
    EXPECT_TRUE(s.deterministic);
}

TEST(AdOptions, OneNetworksFillWinsOverTheSharedOneInEitherOrder) {
    // The same two options in both orders: if the last one simply won, the second network order
    // would leave primary at 0.25 in the first list.
    for (const auto& arguments : {std::vector<std::string>{"--ad-fill-primary", "never", "--ad-fill", "0.25"},
                                  std::vector<std::string>{"--ad-fill", "0.25", "--ad-fill-primary", "never"}}) {
        Parsed parsed = parse(arguments);
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.settings.primaryFill, FillPolicy::never());
        EXPECT_EQ(parsed.settings.secondaryFill, FillPolicy::probability(0.25));
    }
    // Given alone, a single-network option leaves the other network at its default.
    Parsed secondaryOnly = parse({"--ad-fill-secondary", "never"});
    EXPECT_EQ(secondaryOnly.settings.primaryFill, FillPolicy::always());
    EXPECT_EQ(secondaryOnly.settings.secondaryFill, FillPolicy::never());
}

TEST(AdOptions, BadValuesNameTheOptionAndTheText) {
    struct Bad {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each case needs an option and a value, since the failure output prints both. Some messages
    // are only the beginning of the full text, and "3s" shows that a number with trailing letters
    // is refused.
    const std::vector<Bad> cases{
        {{"--ad-fill", "maybe"}, "--ad-fill: \"maybe\" is not a fill policy"},
        {{"--ad-fill-primary", "every:x"}, "--ad-fill-primary: \"every:x\" needs a whole number K"},
        {{"--ad-fill-secondary", "2"}, "--ad-fill-secondary: \"2\" is not a fill policy"},
        {{"--ad-latency", "-1"}, "--ad-latency: \"-1\" is not a number of seconds between 0 and 3600"},
        {{"--ad-latency", "soon"}, "--ad-latency: \"soon\" is not a number of seconds"},
        {{"--ad-duration", "3s"}, "--ad-duration: \"3s\" is not a number of seconds"},
        {{"--ad-outcome", "win"}, "--ad-outcome: \"win\" is not an ad outcome: use one of complete, skip, fail, close"},
        {{"--platform", "linux"},
         "--platform: \"linux\" is not a platform: use one of android, ios, desktop, windows-editor"},
    };
    for (const Bad& bad : cases) {
        Parsed parsed = parse(bad.arguments);
        // A substring search allows for text around the message. A value accepted by mistake fails
        // too, because its empty error contains no message.
        EXPECT_NE(parsed.error.find(bad.message), std::string::npos)
            << bad.arguments[0] << " " << bad.arguments[1] << " gave: " << parsed.error;
    }
}

} // namespace
} // namespace engine::ads
