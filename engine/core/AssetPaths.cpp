/*
 * Finds the assets folder: first in the source tree, then beside the executable, then one level
 * above it, the last without checking that it exists.
 */
#include "engine/core/AssetPaths.h"

namespace engine {
namespace {

std::filesystem::path executableDirectory() {
    std::error_code ignored;
    // If the link cannot be read the path is empty, and "assets" becomes relative to the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

} // namespace

std::filesystem::path defaultAssetsRoot() {
    std::error_code ignored;
    // Three parents strip the file name, "core" and "engine".
    const auto sourceTree = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    if (std::filesystem::is_directory(sourceTree, ignored)) return sourceTree;
    const auto besideExecutable = executableDirectory() / "assets";
    if (std::filesystem::is_directory(besideExecutable, ignored)) return besideExecutable;
    return executableDirectory().parent_path() / "assets";
}

} // namespace engine
