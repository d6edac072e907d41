#pragma once

#include "engine/world/Engine.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace scene_check {

// What one scene's check found and what it looked at. Every line begins with the scene's file name.
struct SceneReport {
    std::vector<std::string> problems;
    std::vector<std::string> checked;
};

// Checks the scenes of one scene folder as the game loads them: the loader's own refusals (a reference to
// no object, a button binding that names no registered method or fits it no argument, an element every
// scene must fill), the elements the class tables ask of this scene in particular, and whether every place
// the player must reach lies on the navigation mesh the game bakes and connects to the player's start.
class SceneChecker {
public:
    // The folder's build list; false with `error` when it cannot be read.
    bool open(const std::filesystem::path& folder, std::string& error);
    const std::vector<std::string>& buildList() const { return buildList_; }

    SceneReport check(const std::string& scene);

private:
    std::filesystem::path folder_;
    std::vector<std::string> buildList_;
};

} // namespace scene_check
