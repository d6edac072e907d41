// SIGTERM and SIGINT end any run between two frames, as a quit would: a console command in the middle of its
// frames, a console waiting for its next command, a headless run. The game shuts down, saves the store and
// exits with 128 + the signal's number.
#include "engine/store/Prefs.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <csignal>
#include <gmock/gmock.h>
#include <string.h>
#include <thread>

namespace {

using app_testing::GameProcess;
using app_testing::ProcessResult;
using app_testing::TempDir;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Time enough for a sanitizer build to start; a stop must come far sooner than the run would end.
constexpr auto startLimit = 60s;
constexpr auto stopLimit = 5s;

enum class Moment { DuringALongCommand, WaitingForACommand, HeadlessWithoutConsole };

struct Stop {
    const char* name;
    int signal;
    Moment moment;
};

const Stop stops[] = {
    {"SigtermDuringALongCommand", SIGTERM, Moment::DuringALongCommand},
    {"SigintDuringALongCommand", SIGINT, Moment::DuringALongCommand},
    {"SigtermWaitingForACommand", SIGTERM, Moment::WaitingForACommand},
    {"SigintWaitingForACommand", SIGINT, Moment::WaitingForACommand},
    {"SigtermHeadlessWithoutConsole", SIGTERM, Moment::HeadlessWithoutConsole},
};

void PrintTo(const Stop& stop, std::ostream* out) {
    *out << stop.name;
}

class StopSignals : public testing::TestWithParam<Stop> {
protected:
    std::vector<std::string> arguments() const {
        std::vector<std::string> args{"--headless", "--data-dir", data_.path().string()};
        if (GetParam().moment != Moment::HeadlessWithoutConsole) args.insert(args.end(), {"--console", "-"});
        return args;
    }
    // A headless run's frames write nothing: its Coins = 77 comes from an earlier run.
    void prepare() const {
        if (GetParam().moment == Moment::HeadlessWithoutConsole)
            engine::Prefs::openFile(storeFile()).setInt("Coins", 77);
    }
    // Brings the run to the moment of the stop, with Coins = 77 written before it.
    void reachTheMoment(GameProcess& game) const {
        switch (GetParam().moment) {
        case Moment::DuringALongCommand:
            game.send("prefs set Coins int 77\nframes 1\nseconds 10000\n");
            ASSERT_TRUE(game.waitForOutput(R"("frame":1,)", startLimit));
            break;
        case Moment::WaitingForACommand:
            // The write is still pending when the signal comes: only the shutdown saves it.
            game.send("frames 1\nprefs set Coins int 77\n");
            ASSERT_TRUE(game.waitForOutput(R"({"ok":true,"value":77})", startLimit));
            break;
        case Moment::HeadlessWithoutConsole:
            // The game opens the store (its shared-memory file appears) after its signal handlers are set.
            const std::filesystem::path opened = storeFile().string() + "-shm";
            const auto deadline = std::chrono::steady_clock::now() + startLimit;
            while (!std::filesystem::exists(opened) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(10ms);
            ASSERT_TRUE(std::filesystem::exists(opened));
            break;
        }
    }
    std::filesystem::path storeFile() const { return data_.path() / engine::Prefs::fileName; }

    TempDir data_{"hh-stop"};
};

INSTANTIATE_TEST_SUITE_P(Cases, StopSignals, testing::ValuesIn(stops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(StopSignals, EndTheRunPromptlyWithTheStoreSavedAndExitWith128PlusTheSignal) {
    prepare();
    GameProcess game(arguments(), GameProcess::inheritedEnvironment(), GameProcess::Input::Piped);
    reachTheMoment(game);
    ASSERT_FALSE(HasFatalFailure());
    // Well into the long command, or the console's wait for input.
    std::this_thread::sleep_for(200ms);

    game.signal(GetParam().signal);
    const auto signalled = std::chrono::steady_clock::now();
    const ProcessResult result = game.finish(stopLimit);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, stopLimit);
    EXPECT_EQ(result.exitCode, 128 + GetParam().signal) << result.err;
    EXPECT_THAT(result.err, HasSubstr(std::string("stopped by SIG") + sigabbrev_np(GetParam().signal) +
                                      "; the stored settings are saved"));
    if (GetParam().moment == Moment::DuringALongCommand)
        EXPECT_THAT(result.out, HasSubstr(R"("stopped":true)")) << "the long command answers as it stops";
    else
        EXPECT_THAT(result.out, testing::Not(HasSubstr("stopped")));

    EXPECT_EQ(engine::Prefs::openFile(storeFile()).getInt("Coins"), 77);
}

} // namespace
