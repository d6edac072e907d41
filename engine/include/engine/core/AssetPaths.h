#pragma once

#include <filesystem>

namespace engine {

// The folder of the game's assets (sounds, string tables, textures): the source tree's assets/ in a
// development build, else assets/ beside the executable or one level above it, as an installed game keeps it.
std::filesystem::path defaultAssetsRoot();

} // namespace engine
