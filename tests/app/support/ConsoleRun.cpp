/*
 * Runs a console script through the game and pairs each command with a line of output by position.
 * The constructor does all the work: it waits for the process to end, reads the script again for
 * its commands and takes one line for each. The query methods then only read the stored pairs. The
 * pairing holds only while the filter here skips the same lines as the console and a command
 * prints exactly one line.
 */
#include "support/ConsoleRun.h"

#include "support/GameProcess.h"

#include <fstream>
#include <sstream>

namespace app_testing {
namespace {

// The lines the console answers: not blank and not a comment.
std::vector<std::string> commandsOf(const std::filesystem::path& script) {
    std::vector<std::string> commands;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        // Leading blanks are cut but trailing ones stay, and a lookup must match them.
        commands.push_back(line.substr(first));
    }
    return commands;
}

} // namespace

ConsoleRun::ConsoleRun(const std::filesystem::path& script, const std::vector<std::string>& options) {
    const std::string scenes = std::string(HH_SOURCE_DIR) + "/scenes";
    std::vector<std::string> arguments{
        "--headless", "--scenes",      scenes,        "--data-dir", data_.path().string(),
        "--console",  script.string(), "--log-level", "error"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    GameProcess game(arguments, GameProcess::inheritedEnvironment());
    const ProcessResult result = game.finish(std::chrono::seconds(240));
    exitCode_ = result.exitCode;
    errors_ = result.err;
    std::istringstream out(result.out);
    for (const std::string& command : commandsOf(script)) {
        std::string answer;
        // The string is new on each turn, so it stays empty once the output has run out.
        std::getline(out, answer);
        answers_.emplace_back(command, answer);
    }
}

std::string ConsoleRun::answerTo(const std::string& command, int nth) const {
    // Only an exact match counts `nth` down: from 2, the first match leaves 1 and the second
    // reaches 0.
    for (const auto& [asked, answer] : answers_)
        if (asked == command && --nth == 0) return answer;
    return {};
}

std::vector<std::string> ConsoleRun::answers() const {
    std::vector<std::string> all;
    for (const auto& asked : answers_)
        all.push_back(asked.second);
    return all;
}

std::string ConsoleRun::transcript() const {
    std::string text;
    for (const auto& [command, answer] : answers_)
        text += command + "  ->  " + answer + "\n";
    return text;
}

} // namespace app_testing
