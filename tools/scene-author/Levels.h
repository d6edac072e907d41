#pragma once

#include <string>

namespace scene_author {

// The chapter scene of chapters 1 and 2, as scenes/Levels.json holds it.
struct LevelsScene {
    std::string text;
    std::size_t objectCount = 0;
};

LevelsScene buildLevels();

} // namespace scene_author
