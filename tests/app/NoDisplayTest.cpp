// A player starts the game on a machine with no display: SDL would fall back to a driver that draws
// nowhere, and the game must say so in one line and stop instead of running unseen.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

using app_testing::GameProcess;
using app_testing::ProcessResult;
using app_testing::TempDir;
using testing::EndsWith;
using testing::StartsWith;

// No DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER. A login session still has a runtime directory (without
// one, the Wayland library prints a complaint of its own), and the sanitizers' settings pass on.
std::vector<std::string> sessionWithoutDisplay(const TempDir& runtime) {
    std::vector<std::string> environment{"XDG_RUNTIME_DIR=" + runtime.path().string(),
                                         "HOME=" + runtime.path().string()};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
    return environment;
}

void set(std::vector<std::string>& environment, const std::string& name, const std::string& value) {
    std::erase_if(environment, [&](const std::string& entry) { return entry.rfind(name + "=", 0) == 0; });
    environment.push_back(name + "=" + value);
}

TEST(NoDisplay, ThePlainStartSaysRunWithHeadlessInOneLineAndStops) {
    TempDir runtime("hh-no-display");
    GameProcess game({"--data-dir", runtime.path().string()}, sessionWithoutDisplay(runtime));
    const ProcessResult result = game.finish(std::chrono::seconds(20));
    EXPECT_EQ(result.exitCode, 1) << "still running after 20 s, or ended otherwise; said: " << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_THAT(result.err, StartsWith("hushed-house: no display"));
    EXPECT_THAT(result.err, EndsWith("run with --headless\n"));
}

TEST(NoDisplay, TheOffscreenDriverStillDrawsWhenItIsAskedForByName) {
    TempDir runtime("hh-offscreen");
    std::vector<std::string> environment = sessionWithoutDisplay(runtime);
    // Mesa and dbus leak one-off allocations at exit, as in the render checks.
    set(environment, "SDL_VIDEODRIVER", "offscreen");
    set(environment, "SDL_AUDIODRIVER", "dummy");
    set(environment, "ASAN_OPTIONS", "detect_leaks=0");
    const std::filesystem::path shot = runtime.path() / "menu.png";
    GameProcess game({"--data-dir", runtime.path().string(), "--frames", "3", "--width", "320", "--height", "180",
                      "--screenshot", shot.string(), "--log-level", "error"},
                     environment);
    const ProcessResult result = game.finish(std::chrono::seconds(120));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
