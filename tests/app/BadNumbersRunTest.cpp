// The game program given numbers it cannot take: on the command line it stops at once with one message, on
// the console it answers each with an error and goes on with the script.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using app_testing::GameProcess;
using app_testing::ProcessResult;
using app_testing::TempDir;
using testing::HasSubstr;

// Serves twice: as the scene folder of each run and, in the last command-line case, as a path that
// exists but cannot be read as a file of commands.
const std::string kDemo = std::string(HH_SOURCE_DIR) + "/examples/engine-demo";

// The arguments are taken by value, so appending the shared options leaves the caller's table
// unchanged.
ProcessResult run(const TempDir& data, std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--headless", "--scenes", kDemo, "--data-dir", data.path().string(),
                                       "--log-level", "error"});
    GameProcess game(arguments, GameProcess::inheritedEnvironment());
    return game.finish(std::chrono::seconds(60));
}

TEST(BadNumbersRun, ACommandLineNumberOutOfRangeOrAFolderForTheConsoleStopsTheGameWithOneMessage) {
    TempDir data("hh-bad-cli");
    // Each number fails differently: the first exceeds 64 bits, -1 is below an unsigned range, and
    // nan parses as a floating-point value yet compares false with both limits.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--frames", "99999999999999999999999"}, "--frames: \"99999999999999999999999\" is not an integer"},
        {{"--seed", "-1"}, "--seed: \"-1\" is not an integer from 0 to 18446744073709551615"},
        {{"--dt", "nan"}, "--dt: \"nan\" is not a number from 0.001 to 1"},
        {{"--console", kDemo}, "--console: " + kDemo + " is a folder, not a file of commands"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = run(data, c.arguments);
        // Neither 0 nor -1 passes, so a case needs some other exit code.
        EXPECT_NE(result.exitCode, 0) << c.arguments[0] << " ran on or was killed; said: " << result.err;
        EXPECT_NE(result.exitCode, -1) << c.arguments[0];
        EXPECT_EQ(result.out, "") << c.arguments[0];
        EXPECT_THAT(result.err, HasSubstr(c.message)) << c.arguments[0];
    }
}

TEST(BadNumbersRun, AConsoleScriptOfBadNumbersIsAnsweredLineByLineAndRunsOn) {
    TempDir data("hh-bad-console");
    const std::filesystem::path script = data.path() / "bad.txt";
    // The temporary stream closes the file at the end of this statement, before the game opens it.
    // 4294967296 is 2^32, which would wrap to scene 0 in 32 bits; 1e39 fits a double but not a
    // float.
    std::ofstream(script) << "seconds 1e9\ntimescale 1e39\nload 4294967296\nprefs set K float 1e39\n"
                             "frames 99999999999999999999\nframes 2\ntimescale\n";
    const ProcessResult result = run(data, {"--console", script.string()});
    // Five refused commands still leave the exit code at 0.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The last two answers show that refusals change nothing: "frames 2" ends at frame 2, time
    // 2/60 = 0.033333, and the bare "timescale" still reads 1.0. The same 1/60 s frame gives the
    // limit 1000000/60 = 16666.667.
    EXPECT_EQ(result.out,
              R"x({"ok":false,"error":"S must be a number of seconds from 0 to 16666.667 (1000000 frames at this run's frame time), not \"1e9\""})x"
              "\n"
              R"x({"ok":false,"error":"S must be a time scale from 0 to 100, not \"1e39\""})x"
              "\n"
              R"x({"ok":false,"error":"\"4294967296\" is not in the build list"})x"
              "\n"
              R"x({"ok":false,"error":"VALUE \"1e39\" is not a number from -3.4028235e+38 to 3.4028235e+38"})x"
              "\n"
              R"x({"ok":false,"error":"N must be a whole number from 0 to 1000000, not \"99999999999999999999\""})x"
              "\n"
              R"x({"ok":true,"frame":2,"time":0.033333})x"
              "\n"
              R"x({"ok":true,"value":1.0})x"
              "\n");
}

} // namespace
