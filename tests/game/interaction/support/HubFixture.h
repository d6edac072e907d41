#pragma once

#include "engine/scene/GameObject.h"
#include "interaction/RayCastingObjects.h"
#include "support/GameFixture.h"

#include <string>
#include <vector>

namespace hub_testing {

// A chapter scene in miniature (tests/game/interaction/scenes/Levels.json): the player with its camera and
// hold point, one look target per tag on a ring 4 units around it (and a key 12 units off, out of the
// ray's reach), the prompts under the play screen, every door, device and source the hub addresses, and the
// classes it reaches. The player turns only by `lookat`, as on the console.
class HubFixture : public game_testing::GameFixture {
protected:
    HubFixture() { useScenes(testScenes("interaction")); }

    void startChapter(int chapter);
    engine::GameObject& object(const std::string& path);
    game::RayCastingObjects& hub() { return object("/Hub").get<game::RayCastingObjects>(); }
    // Turns the player to the target and runs one frame of the look ray.
    void lookAt(const std::string& path);
    // The names of the hand prompts that are shown.
    std::vector<std::string> shownPrompts();
    bool cameraOn(const std::string& path);
    bool sourceOn(int index);
    bool playing(const std::string& path, const std::string& clip);
};

} // namespace hub_testing
