/*
 * Keeps the latest log lines in memory for queries and echoes those at or above a threshold to
 * stderr. One mutex guards both the buffer and the threshold. Lines below the threshold are still
 * captured, so a query can find text that was never printed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kCapturedLines = 4096;

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> lines;
    LogLevel stderrLevel = LogLevel::Info;
};

// Built on first use, so logging also works from another file's static initialisers.
LogState& state() {
    static LogState instance;
    return instance;
}

} // namespace

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.lines.size() == kCapturedLines) s.lines.pop_front();
    s.lines.push_back({level, std::string(text)});
    if (level >= s.stderrLevel) {
        std::string_view name = levelName(level);
        std::fprintf(stderr, "[%.*s] %.*s\n", int(name.size()), name.data(), int(text.size()), text.data());
    }
}

std::vector<LogLine> Log::recent(std::size_t count) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Clamping keeps the start iterator inside the deque: with 3 lines held and a count of 10, all
    // 3 return, oldest first.
    count = std::min(count, s.lines.size());
    return {s.lines.end() - std::ptrdiff_t(count), s.lines.end()};
}

bool Log::contains(std::string_view fragment) { return countOf(fragment) > 0; }

// An empty fragment matches every captured line; evicted or cleared lines no longer count.
std::size_t Log::countOf(std::string_view fragment) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return std::size_t(std::count_if(s.lines.begin(), s.lines.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

void Log::clear() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void Log::setStderrLevel(LogLevel level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

// Matches the exact lower-case names; on failure out keeps its previous value.
bool Log::parseLevel(std::string_view name, LogLevel& out) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (name == levelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

std::string_view Log::levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

} // namespace engine
