// A writer process saves frames as fast as it can and is killed with SIGKILL at random moments. After every
// kill the store must be intact and hold every frame the writer reported as saved, each frame whole.

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "fixtures/SqliteScript.h"
#include "fixtures/TempDirectory.h"
#include "writer/KillWriterFrame.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using engine::Prefs;
using Clock = std::chrono::steady_clock;

constexpr int kills = 50;

struct WriterRun {
    std::optional<std::int32_t> lastAcknowledged;
    bool killedBySignal = false;
};

std::optional<std::int32_t> lastCompleteLine(const std::string& output) {
    std::size_t end = output.rfind('\n');
    if (end == std::string::npos) return std::nullopt;
    std::size_t previous = end == 0 ? std::string::npos : output.rfind('\n', end - 1);
    std::size_t begin = previous == std::string::npos ? 0 : previous + 1;
    return std::stoi(output.substr(begin, end - begin));
}

void readAvailable(int fd, std::string& output) {
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) output.append(buffer, std::size_t(n));
}

// Starts the writer on `file`, collects its acknowledgements for `lifetime`, then kills it. With
// `afterFirstSave`, the lifetime starts once the writer has saved a frame: a sanitizer build takes longer to
// start than most lifetimes, and the kills must land in the middle of the saves, not before the first one.
WriterRun runAndKill(const std::filesystem::path& file, std::chrono::microseconds lifetime, bool afterFirstSave) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::string program = HH_STORE_KILL_WRITER;
    std::string path = file.string();
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return {};
    }

    std::string output;
    if (afterFirstSave) {
        const Clock::time_point startUpLimit = Clock::now() + std::chrono::seconds(20);
        while (output.find('\n') == std::string::npos && Clock::now() < startUpLimit) {
            pollfd readable{pipeEnds[0], POLLIN, 0};
            if (poll(&readable, 1, 50) > 0) readAvailable(pipeEnds[0], output);
        }
    }
    const Clock::time_point deadline = Clock::now() + lifetime;
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
        pollfd readable{pipeEnds[0], POLLIN, 0};
        auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
        if (poll(&readable, 1, int(waitMs)) > 0) readAvailable(pipeEnds[0], output);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // What the writer wrote before it died is still in the pipe.
    for (std::size_t before = std::string::npos; before != output.size();) {
        before = output.size();
        readAvailable(pipeEnds[0], output);
    }
    close(pipeEnds[0]);
    return {lastCompleteLine(output), WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL};
}

TEST(PrefsKill, EveryAcknowledgedFrameSurvivesSigkillWhole) {
    store_test::TempDirectory dir;
    const std::filesystem::path file = dir / "prefs.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Mostly in the middle of a stream of saves; the low end also hits start-up and recovery.
    std::uniform_int_distribution<int> lifetimeUs(1'000, 80'000);

    std::int32_t saved = 0;
    std::int32_t acknowledgedFrames = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        // One kill in five may land during start-up and recovery; the others in the middle of the saves.
        WriterRun run = runAndKill(file, std::chrono::microseconds(lifetimeUs(random)), k % 5 != 0);
        ASSERT_TRUE(run.killedBySignal) << "the writer stopped on its own before it was killed";
        const std::int32_t acknowledged = run.lastAcknowledged.value_or(saved);
        acknowledgedFrames += acknowledged - saved;

        ASSERT_EQ(store_test::querySqlite(file, "PRAGMA integrity_check"), "ok");
        engine::Log::clear();
        Prefs prefs = Prefs::openFile(file);
        ASSERT_TRUE(prefs.isPersistent());
        ASSERT_FALSE(engine::Log::contains("Stored settings")) << engine::Log::recent(1).at(0).text;
        saved = prefs.getInt(killwriter::frameKey);
        // The frame being saved at the kill may have committed before its acknowledgement was written.
        ASSERT_GE(saved, acknowledged);
        ASSERT_LE(saved, acknowledged + 1);
        for (std::string_view key : killwriter::intKeys)
            ASSERT_EQ(prefs.getInt(key), saved) << key;
        ASSERT_EQ(prefs.getFloat(killwriter::floatKey), float(saved));
    }
    RecordProperty("acknowledgedFrames", acknowledgedFrames);
    EXPECT_GT(acknowledgedFrames, kills) << "the writer was killed before it could save much";
}

} // namespace
