/*
 * Runs the game binary as a child process, feeds and signals it, and collects its exit code and
 * output. The constructor forks and redirects the child's standard streams; output goes to files,
 * so it can be polled while the child runs and never blocks on a full pipe. pid_ is positive only
 * while there is a child to reap. Once finish() has set it back to -1, signal(), the destructor's
 * kill and a second finish() do nothing.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace app_testing {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds the null-ended array that execve expects. The pointers lead into `strings`, which must
// outlive the result and stay unchanged.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

GameProcess::GameProcess(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, Input input) {
    std::vector<std::string> argv{HH_GAME_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environment;
    const std::string out = (dir_.path() / "out").string(), err = (dir_.path() / "err").string();
    // Everything the child needs is prepared before the fork: after it, only async-signal-safe calls.
    std::vector<char*> argvPointers = pointers(argv), envpPointers = pointers(envp);
    int inputPipe[2] = {-1, -1};
    // O_CLOEXEC closes the original pipe ends at the exec, so the child does not hold its own
    // input open; the copy dup2 makes stays. On failure pid_ is still -1, and finish() returns a
    // default result.
    if (input == Input::Piped && ::pipe2(inputPipe, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int inFd = input == Input::Piped ? inputPipe[0] : ::open("/dev/null", O_RDONLY);
        // 126 marks a failed redirection and 127 a failed exec. _exit leaves out the exit handlers
        // and stream buffers copied from the parent.
        if (outFd < 0 || errFd < 0 || inFd < 0) ::_exit(126);
        ::dup2(inFd, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        ::execve(argvPointers[0], argvPointers.data(), envpPointers.data());
        ::_exit(127);
    }
    if (input == Input::Piped) {
        ::close(inputPipe[0]);
        // Stays open until the destructor, so finish() gives a piped program no end of input.
        inputFd_ = inputPipe[1];
    }
}

GameProcess::~GameProcess() {
    if (inputFd_ >= 0) ::close(inputFd_);
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

ProcessResult GameProcess::finish(std::chrono::milliseconds limit) {
    ProcessResult result;
    if (pid_ <= 0) return result;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    pid_t ended = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs.
    while ((ended = ::waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ended == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    } else if (ended == pid_ && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    // The child is reaped and the system may reuse its number, so it must not be signalled again.
    pid_ = -1;
    result.out = readFile(dir_.path() / "out");
    result.err = readFile(dir_.path() / "err");
    return result;
}

void GameProcess::send(const std::string& text) {
    for (std::size_t sent = 0; inputFd_ >= 0 && sent < text.size();) {
        // A write may take only part of the text; the loop sends the rest.
        const ssize_t count = ::write(inputFd_, text.data() + sent, text.size() - sent);
        if (count <= 0) return;
        sent += std::size_t(count);
    }
}

bool GameProcess::waitForOutput(const std::string& fragment, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The whole file is read on each turn, so a fragment written before the call counts too.
    while (readFile(dir_.path() / "out").find(fragment) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void GameProcess::signal(int number) const {
    if (pid_ > 0) ::kill(pid_, number);
}

std::vector<std::string> GameProcess::inheritedEnvironment() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    return environment;
}

} // namespace app_testing
