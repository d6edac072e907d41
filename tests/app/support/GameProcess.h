#pragma once

#include "support/TempDir.h"

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace app_testing {

struct ProcessResult {
    int exitCode = -1; // -1 when it ended by a signal, or was killed past its time
    std::string out;
    std::string err;
};

// The game binary started with the given arguments and exactly the given environment, its standard output
// and error kept in files of its own, and its standard input empty or a pipe the test writes to.
class GameProcess {
public:
    enum class Input { Empty, Piped };

    GameProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                Input input = Input::Empty);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits up to `limit` for the program to end, and kills it past that.
    ProcessResult finish(std::chrono::milliseconds limit);

    // With Input::Piped: writes to the program's standard input.
    void send(const std::string& text);
    // Waits up to `limit` until the program's standard output holds `fragment`.
    bool waitForOutput(const std::string& fragment, std::chrono::milliseconds limit) const;
    void signal(int number) const;

    // This process's own environment, to pass on unchanged.
    static std::vector<std::string> inheritedEnvironment();

private:
    TempDir dir_{"hh-process"};
    pid_t pid_ = -1;
    int inputFd_ = -1;
};

} // namespace app_testing
