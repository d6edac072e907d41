// The rooms' own sounds follow the player from room to room in the chapter scene, and no one else.
#include "ProgressKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"
#include "support/GameFixture.h"

namespace {

constexpr glm::vec3 kKitchen{9.0f, 0.0f, -3.0f};
constexpr glm::vec3 kStoreroom{4.0f, -4.0f, -4.0f};
constexpr glm::vec3 kFrontGarden{-2.0f, 0.0f, -24.0f};

class RoomAmbienceTest : public game_testing::GameFixture {
protected:
    void placePlayer(glm::vec3 at) {
        object("/Player").transform().setPosition(at);
        step(3);
    }
    bool playing(const std::string& room) {
        return object("/RoomAmbience/" + room).get<engine::AudioSource>().isActiveAndEnabled();
    }
};

TEST_F(RoomAmbienceTest, EachRoomIsHeardOnlyWhileThePlayerIsInIt) {
    startChapter(1);
    EXPECT_FALSE(playing("Kitchen"));
    EXPECT_FALSE(playing("Cellar"));

    placePlayer(kKitchen);
    EXPECT_TRUE(playing("Kitchen"));
    EXPECT_FALSE(playing("Cellar"));

    // Moved straight down, as a capture moves the player to the jail: one room gives way to the other.
    placePlayer(kStoreroom);
    EXPECT_FALSE(playing("Kitchen"));
    EXPECT_TRUE(playing("Cellar"));

    placePlayer(kFrontGarden);
    EXPECT_FALSE(playing("Kitchen"));
    EXPECT_FALSE(playing("Cellar"));
}

TEST_F(RoomAmbienceTest, AHunterWalkingIntoARoomLeavesItSilent) {
    prefs().setInt(game::keys::kEnemySelection, 2);
    startChapter(2);
    // The hunter's walk-in from the street ends in the kitchen while the player waits in the living room.
    stepSeconds(17.0f);
    const glm::vec3 hunter = object("/Ch2Root/Hunters/Hunter2").transform().position();
    ASSERT_GT(hunter.x, 3.0f) << "the walk-in ends east of the hall";
    EXPECT_FALSE(playing("Kitchen"));
}

} // namespace
