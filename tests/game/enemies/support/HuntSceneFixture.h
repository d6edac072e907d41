#pragma once

#include "enemies/DogAttack.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace game_testing {

// The hunters' miniature chapter scene (tests/game/enemies/scenes/Levels.json): a flat floor, the player 30 m
// from the dog, the dog with its agent, wandering, clips, sounds and spacing, its post, its tries screen
// and the key it keeps from view. The chapter's hub, panels and hints are added by the tests that need
// them, with only the elements the hunters reach.
class HuntSceneFixture : public GameFixture {
protected:
    HuntSceneFixture();

    // Loads the scene with the chapter selected, and runs its first frame (every Start).
    void startChapter(int chapter);
    engine::Scene& scene() { return *scenes().activeScene(); }
    engine::GameObject& object(const std::string& path);
    game::DogAttack& dog() { return object("/Dog").get<game::DogAttack>(); }
    // Puts the player this far from the dog along the z axis.
    void playerAt(float distance);
    float dogToPlayer();

    // The chapter hub with `doors` doors and ten music sources, the panels, the hints with 22 targets, and
    // the objective pointer.
    void addChapterObjects(std::size_t doors = 12);
    std::vector<engine::GameObject*> makeObjects(const std::string& prefix, std::size_t count, bool active);
};

} // namespace game_testing
