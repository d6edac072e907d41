#pragma once

#include "SceneBuilder.h"

#include <filesystem>
#include <map>

namespace scene_author {

// The character prefabs of a scene folder (prefabs/Dog.json, Hunter1..3.json), read once.
class CharacterPrefabs {
public:
    explicit CharacterPrefabs(std::filesystem::path sceneFolder);

    // The prefab's root object; throws naming the file when it cannot be read.
    const Json& object(const std::string& prefab);

private:
    std::filesystem::path folder_;
    std::map<std::string, Json> loaded_;
};

// The prefab for a hunter variant ("EnemySelection" 1..3).
std::string hunterPrefab(int variant);

// A copy of a character under `parent` with fresh ids: its whole hierarchy, its animation clips and its
// looks, placed at `at` facing `yaw` (the prefab faces +z with its feet at its origin). It plays `loop`
// from the start, or nothing until the game plays a clip.
Object& character(Object& parent, CharacterPrefabs& prefabs, const std::string& prefab,
                  const std::string& name, Vec3 at, double yaw, const char* loop = nullptr);

} // namespace scene_author
