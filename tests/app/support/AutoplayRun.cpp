/*
 * Starts the game without a console, waits for its result, and checks that chosen lines stand in a
 * text in a given order. The two functions share no state, so the order check works on any
 * captured output.
 */
#include "support/AutoplayRun.h"

#include <chrono>

namespace app_testing {

ProcessResult playHeadless(const TempDir& data, const std::vector<std::string>& options) {
    std::vector<std::string> arguments{
        "--headless",  "--scenes", std::string(HH_SOURCE_DIR) + "/scenes", "--data-dir", data.path().string(),
        "--log-level", "error"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    GameProcess game(arguments, GameProcess::inheritedEnvironment());
    return game.finish(std::chrono::seconds(240));
}

::testing::AssertionResult holdsInOrder(const std::string& output, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const std::size_t at = output.find(line, from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "no \"" << line << "\" after the earlier lines in:\n"
                                                 << output;
        // Searching on from the end of the match means that a line listed twice must also occur
        // twice.
        from = at + line.size();
    }
    return ::testing::AssertionSuccess();
}

} // namespace app_testing
