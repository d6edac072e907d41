#pragma once

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

// Reads the console's commands, a line at a time, from standard input or a script without ever blocking
// past a stop: it waits for input in poll() with a short timeout (a signal also cuts the wait short), and
// looks at the stop flag between waits.
class CommandReader {
public:
    // Nothing when the file cannot be opened; `error` says why.
    static std::unique_ptr<CommandReader> open(const std::filesystem::path& file,
                                               const volatile std::sig_atomic_t& stop, std::string& error);
    static std::unique_ptr<CommandReader> standardInput(const volatile std::sig_atomic_t& stop);
    ~CommandReader();
    CommandReader(const CommandReader&) = delete;
    CommandReader& operator=(const CommandReader&) = delete;

    // The next line without its end of line. False at the end of the input, once stopped, and when reading
    // fails (error() then says why).
    bool next(std::string& line);
    const std::string& error() const { return error_; }

private:
    CommandReader(int fd, bool owned, const volatile std::sig_atomic_t& stop);
    // Waits until there is input or the stop flag is set; false once stopped or on an error.
    bool waitForInput();
    bool takeLine(std::string& line);

    int fd_;
    bool owned_;
    const volatile std::sig_atomic_t& stop_;
    std::string buffer_;
    bool ended_ = false;
    std::string error_;
};
