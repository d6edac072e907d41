#pragma once

#include "chapters/Chapter3Handler.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

#include <string>
#include <vector>

namespace game_testing {

// A miniature chapter-3 scene (tests/game/chapters/scenes/Chap3.json holds the main camera and the player):
// the script with one object per element it reaches, the dog and the monster with their hunters, wanderers,
// agents and clips, the hub with its doors, devices and sources, the play screen, panels, hints and
// pointer. Enemy variant 2 is selected.
class Chapter3Fixture : public GameFixture {
protected:
    Chapter3Fixture();

    // Loads the scene, lays out its objects and runs the first frame (every Start).
    void startChapter();
    engine::Scene& scene() { return *scenes().activeScene(); }
    game::Chapter3Handler& handler() { return *handler_; }
    engine::GameObject& monster() { return *handler_->enemy[2]; }
    engine::GameObject& dog() { return *dog_; }
    engine::GameObject& mainCamera();
    engine::AudioSource& source(std::size_t index);
    // Puts an object under the player's look.
    void lookAt(engine::GameObject& object);
    // A pick-up of a fresh object, as the hand prompt of a "key1" object would run it.
    void pickUpSomething();
    // The drop, its cut-scene 3 s later and the clear 8 s after it.
    void dropAndWatch();
    float monsterSpeed();
    bool monsterAttacks();
    bool monsterWanders();
    bool playing(engine::GameObject& object, const char* clip);

    engine::GameObject* playScreen = nullptr;
    engine::GameObject* clearScreen = nullptr;
    engine::GameObject* hintButton = nullptr;
    engine::GameObject* meter = nullptr;
    engine::GameObject* holdPoint = nullptr;

private:
    engine::GameObject& make(const std::string& name, bool active = true);
    std::vector<engine::Handle<engine::GameObject>> makeAll(const std::string& prefix, std::size_t count,
                                                            bool active);
    engine::GameObject& makeCreature(const std::string& name);
    void makeHub();
    void makeScreens();
    void makeHandler();

    game::Chapter3Handler* handler_ = nullptr;
    engine::GameObject* dog_ = nullptr;
    int made_ = 0;
};

} // namespace game_testing
