#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class SceneManager;

// Builds scene data into objects. A file is checked whole before anything runs: an unknown class, field,
// id or component, or a value of the wrong type, is an error naming the file, the object and the field.
//
// Object entries:  {"id": 3, "name": "Door 3", "tag": "Door", "layer": "Default", "active": true,
//                   "position": [x, y, z], "rotation": [x, y, z] (degrees), "scale": [x, y, z],
//                   "components": [{"type": "BoxCollider", "enabled": true, "size": [1, 2, 0.1]}, ...],
//                   "children": [...]}
// A field that refers to an object holds its id; a component-typed field takes that component of it. An
// array field whose class table declares needed elements (`.needs(5)`, `.needsAt({0, 2}, typeid(Image))`)
// must fill them, whether the entry names the field or not.
class SceneLoader {
public:
    explicit SceneLoader(SceneManager& manager) : manager_(manager) {}

    // Reads a scene file ({"objects": [...]}) into `scene`, which is not started. False with `errors`.
    bool buildScene(const std::filesystem::path& file, Scene& scene, std::vector<std::string>& errors);
    // Builds one template under `parent` (or as a root) in `scene`; null with `errors`.
    GameObject* buildPrefab(const Prefab& prefab, Scene& scene, Transform* parent, std::vector<std::string>& errors);

private:
    SceneManager& manager_;
};

} // namespace engine
