/*
 * Splits the bytes of a file descriptor into lines. next() first hands out a line already
 * buffered, and only when none is complete does it wait and read up to 4096 bytes more, so one
 * read can serve several calls. The stop flag is held by reference and must outlive the reader.
 */
#include "CommandReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Long enough to cost nothing while the console idles, short enough that a stop whose signal went to
// another thread (and so did not interrupt poll) still ends the run at once to a person.
constexpr int pollTimeoutMs = 100;

} // namespace

std::unique_ptr<CommandReader> CommandReader::open(const std::filesystem::path& file,
                                                   const volatile std::sig_atomic_t& stop,
                                                   std::string& error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the console file " + file.string() + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    return std::unique_ptr<CommandReader>(new CommandReader(fd, true, stop));
}

std::unique_ptr<CommandReader> CommandReader::standardInput(const volatile std::sig_atomic_t& stop) {
    // Standard input belongs to the process, so it is passed as not owned and the destructor
    // leaves it open.
    return std::unique_ptr<CommandReader>(new CommandReader(STDIN_FILENO, false, stop));
}

CommandReader::CommandReader(int fd, bool owned, const volatile std::sig_atomic_t& stop)
    : fd_(fd), owned_(owned), stop_(stop) {}

CommandReader::~CommandReader() {
    if (owned_) ::close(fd_);
}

bool CommandReader::next(std::string& line) {
    // A stop also holds back lines that are already buffered.
    while (!stop_) {
        // After reading "a\nb" this gives "a"; "b" stays in the buffer until its newline or the
        // end of the input arrives.
        if (takeLine(line)) return true;
        if (ended_) {
            // The last line may have no end of line.
            if (buffer_.empty()) return false;
            line = std::move(buffer_);
            buffer_.clear();
            return true;
        }
        if (!waitForInput()) return false;
        char chunk[4096];
        ssize_t count = ::read(fd_, chunk, sizeof chunk);
        if (count > 0) {
            buffer_.append(chunk, std::size_t(count));
        } else if (count == 0) {
            ended_ = true;
        } else if (errno != EINTR && errno != EAGAIN) {
            // EINTR and EAGAIN are no failures: the loop goes round, looks at the stop flag and
            // waits again.
            error_ = std::string("cannot read the console's input (") + std::strerror(errno) + ")";
            return false;
        }
    }
    return false;
}

bool CommandReader::waitForInput() {
    while (!stop_) {
        pollfd input{fd_, POLLIN, 0};
        int ready = ::poll(&input, 1, pollTimeoutMs);
        // poll also counts a hang-up or an error as ready; the read that follows tells the end of
        // the input from a failure.
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) {
            error_ = std::string("cannot wait for the console's input (") + std::strerror(errno) + ")";
            return false;
        }
    }
    return false;
}

bool CommandReader::takeLine(std::string& line) {
    std::size_t end = buffer_.find('\n');
    if (end == std::string::npos) return false;
    // An empty line gives an empty string and true, so callers must go by the result, not the
    // text.
    line.assign(buffer_, 0, end);
    buffer_.erase(0, end + 1);
    return true;
}
