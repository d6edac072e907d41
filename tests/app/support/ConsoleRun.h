#pragma once

#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace app_testing {

// A console script run headless from a fresh data directory, as its file's header says to run it by hand:
// every command of the script beside the one line it was answered with.
class ConsoleRun {
public:
    // `options` go on the command line after the run's own (`--offline`, say).
    explicit ConsoleRun(const std::filesystem::path& script, const std::vector<std::string>& options = {});

    int exitCode() const { return exitCode_; }
    const std::string& errors() const { return errors_; }
    // The answer to the nth (from 1) command written exactly so; empty when there is none.
    std::string answerTo(const std::string& command, int nth = 1) const;
    // Every answer, in the script's order.
    std::vector<std::string> answers() const;
    // The whole run, a command and its answer a line, for a failure's message.
    std::string transcript() const;

private:
    TempDir data_{"hh-console-run"};
    int exitCode_ = -1;
    std::string errors_;
    std::vector<std::pair<std::string, std::string>> answers_;
};

} // namespace app_testing
