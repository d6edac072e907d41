#pragma once

#include "engine/audio/SilentAudio.h"
#include "engine/scene/GameObject.h"
#include "interaction/RayCastingObjects.h"
#include "support/GameFixture.h"

#include <filesystem>
#include <string>

namespace interaction_testing {

// The chapter scene in miniature (tests/game/scenes/interaction_objects.json with its two debris templates):
// the hub with every door, device and source element, its prompts and hold point, the switches, indicator
// sets, dog locker, jail buttons and lock, things to pick, hit and break, and the hunter, hints, sleeping
// room and pointer they reach. The main camera looks into empty sky, so the look ray hits nothing until a
// case sets `hit` itself.
class InteractionObjectsFixture : public game_testing::GameFixture {
protected:
    InteractionObjectsFixture();
    ~InteractionObjectsFixture() override;

    // Loads the scene for chapter 1, 2 or 3 and gives the counters these cases read the values the chapter
    // starts with, so that the cases stand on their own.
    void startChapter(int chapter);
    engine::GameObject& object(const std::string& path);
    game::RayCastingObjects& hub();
    // As the look ray leaves it when it meets that object, face on from the player's side.
    void lookAt(const std::string& path);
    void lookAtNothing() { hub().hit = {}; }
    int oneShots(const std::string& clip);
    bool doorPlays(int door, const std::string& clip);

    std::filesystem::path root_;
};

} // namespace interaction_testing
