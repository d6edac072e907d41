#pragma once

#include "engine/scene/GameObject.h"
#include "support/GameFixture.h"

#include <glm/glm.hpp>
#include <string>

namespace game_testing {

// The shipped chapter scene, reached as a player reaches it: through the menu, which brings the ad
// controller, with the test networks started and deterministic.
class ChapterSceneFixture : public GameFixture {
protected:
    // Loads the chapter scene for `chapter` and runs its first frame. The first call starts the networks with
    // `settings` and the menu; later calls load the chapter again with the same networks.
    void startChapter(int chapter, engine::ads::TestAdSettings settings = deterministicAds());
    engine::GameObject& object(const std::string& path);
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    glm::vec3 positionOf(const std::string& path);
    // Active root objects of the chapter scene whose names start with `name` (instances of a template).
    int rootsNamed(const std::string& name);

private:
    bool menuVisited_ = false;
};

} // namespace game_testing
