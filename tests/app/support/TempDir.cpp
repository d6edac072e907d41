/*
 * Makes a directory whose name is kept apart by process id between processes and by a counter
 * within one.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <atomic>

namespace app_testing {

TempDir::TempDir(const std::string& prefix) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace app_testing
