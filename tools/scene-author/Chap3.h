#pragma once

#include <filesystem>
#include <string>

namespace scene_author {

// Chapter 3's scene, as scenes/Chap3.json holds it: the farmhouse around the barn hall, its traps and its
// markers; the characters come from the folder's prefabs.
struct Chap3Scene {
    std::string text;
    std::size_t objectCount = 0;
};

Chap3Scene buildChap3(const std::filesystem::path& sceneFolder);

} // namespace scene_author
