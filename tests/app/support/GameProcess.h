#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace app_testing {

struct ProcessResult {
    int exitCode = -1; // -1 when it had to be killed
    std::string out;
    std::string err;
};

// The game binary started with the given arguments and exactly the given environment, its standard output
// and error kept in files of its own.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits up to `limit` for the program to end, and kills it past that.
    ProcessResult finish(std::chrono::milliseconds limit);

    // This process's own environment, to pass on unchanged.
    static std::vector<std::string> inheritedEnvironment();

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
};

// A fresh directory under the system's temporary folder, removed with the object.
class TempDir {
public:
    explicit TempDir(const std::string& prefix);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace app_testing
