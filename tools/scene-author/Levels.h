#pragma once

#include <filesystem>
#include <string>

namespace scene_author {

// The chapter scene of chapters 1 and 2, as scenes/Levels.json holds it; the characters come from the
// folder's prefabs.
struct LevelsScene {
    std::string text;
    std::size_t objectCount = 0;
};

LevelsScene buildLevels(const std::filesystem::path& sceneFolder);

} // namespace scene_author
