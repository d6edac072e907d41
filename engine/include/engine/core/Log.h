#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The debug log. Every line is kept in a bounded in-memory buffer (read by tests and the console) and
// written to standard error when at or above the stderr level. Safe to call from any thread: the ad
// networks log from their own.
class Log {
public:
    static void write(LogLevel level, std::string_view text);
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }

    // The last `count` lines, oldest first.
    static std::vector<LogLine> recent(std::size_t count);
    static bool contains(std::string_view fragment);
    static std::size_t countOf(std::string_view fragment);
    static void clear();

    static void setStderrLevel(LogLevel level);
    static bool parseLevel(std::string_view name, LogLevel& out);
    static std::string_view levelName(LogLevel level);
};

} // namespace engine
