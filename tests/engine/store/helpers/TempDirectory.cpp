/*
 * Gives the running test an empty directory whose path is built from the process id and the test's
 * name.
 */
#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace store_test {
namespace {

std::string testName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "outside-a-test";
    for (char& c : name) {
        // Parameterized tests have slashes in their names, which would otherwise turn into nested
        // directories.
        if (c == '/') c = '_';
    }
    return name;
}

} // namespace

TempDirectory::TempDirectory()
    : path_(std::filesystem::temp_directory_path() /
            ("hh-store-" + std::to_string(::getpid()) + "-" + testName())) {
    // Clears what an earlier run with the same process id and test name may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDirectory::~TempDirectory() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace store_test
