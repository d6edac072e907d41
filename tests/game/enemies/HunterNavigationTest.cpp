// Where the hunters can walk in the shipped chapter scene: through a doorway only while its door stands open,
// around the walls of the chapter being played, and, in the yard, the dog armed by its volume.
#include "enemies/DogAttack.h"
#include "enemies/dogAreaAmb.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/SceneManager.h"
#include "menu/Menu_S.h"
#include "support/GameFixture.h"

namespace {

using engine::NavPathStatus;

// The kitchen side and the utility-room side of the door between them; nothing else joins the two rooms
// on the ground floor (the utility room's other door leads only down to the cellar, behind its own door).
constexpr glm::vec3 kKitchen{13.0f, 0.0f, 3.0f};
constexpr glm::vec3 kUtilityRoom{13.0f, 0.0f, 8.5f};
const char* const kKitchenUtilityDoor =
    "/House/Doors/KitchenUtilityDoor Doorway/KitchenUtilityDoor Way/KitchenUtilityDoor";
constexpr float kDoorSwingSeconds = 1.5f;

class HunterNavigationTest : public game_testing::GameFixture {
protected:
    void startChapter(int chapter) {
        game::Menu_S::level_Selectr = chapter;
        load("Levels");
        step();
    }
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* found = scenes().findByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    engine::NavMeshPath path(glm::vec3 from, glm::vec3 to) {
        engine::NavMeshPath path;
        engine::NavMesh(*engine_).calculatePath(from, to, path);
        return path;
    }
    bool onTheFloor(glm::vec3 point) {
        engine::NavMeshHit hit;
        return engine::NavMesh(*engine_).samplePosition(point, 0.3f, engine::NavMesh::allAreas, hit);
    }
};

TEST_F(HunterNavigationTest, AHunterPathGoesThroughADoorwayOnlyOnceItsDoorHasOpened) {
    startChapter(1);
    const engine::NavMeshPath shut = path(kKitchen, kUtilityRoom);
    EXPECT_NE(shut.status, NavPathStatus::Complete);
    EXPECT_LT(shut.corners.empty() ? 0.0f : shut.corners.back().z, 6.0f) << "stops on the kitchen side";

    object(kKitchenUtilityDoor).get<engine::Animation>().play("Open All");
    stepSeconds(kDoorSwingSeconds);
    const engine::NavMeshPath open = path(kKitchen, kUtilityRoom);
    ASSERT_EQ(open.status, NavPathStatus::Complete);
    EXPECT_NEAR(open.length(), kUtilityRoom.z - kKitchen.z, 0.5f) << "straight through the doorway";

    object(kKitchenUtilityDoor).get<engine::Animation>().play("Close All");
    stepSeconds(kDoorSwingSeconds);
    EXPECT_NE(path(kKitchen, kUtilityRoom).status, NavPathStatus::Complete);
}

// The load bakes the mesh while both chapter roots are off: the chapter's own walls must be baked in once
// its root is shown.
TEST_F(HunterNavigationTest, TheWallsOfTheChapterBeingPlayedAreInTheMesh) {
    const glm::vec3 underTheStairsBlocker{2.0f, 0.0f, 1.0f};
    startChapter(1);
    EXPECT_TRUE(onTheFloor(underTheStairsBlocker)) << "chapter 2's blocker is not there in chapter 1";
    startChapter(2);
    EXPECT_FALSE(onTheFloor(underTheStairsBlocker));
}

TEST_F(HunterNavigationTest, TheYardArmsTheDogWhileThePlayerStaysAndDisarmsItOnLeaving) {
    startChapter(1);
    EXPECT_EQ(game::DogAttack::ActivationDistance, -1);
    EXPECT_EQ(game::dogAreaAmb::exitActiveDisCntrlr, 1);
    engine::Transform& player = object("/Player").transform();
    player.setPosition({0.0f, 0.0f, 18.0f});
    step(2);
    EXPECT_EQ(game::DogAttack::ActivationDistance, 3);
    player.setPosition({0.0f, 0.0f, -24.0f});
    step(2);
    EXPECT_EQ(game::DogAttack::ActivationDistance, -1);

    // Once door 9 has opened, leaving keeps the hunters armed.
    game::dogAreaAmb::exitActiveDisCntrlr = 0;
    player.setPosition({0.0f, 0.0f, 18.0f});
    step(2);
    player.setPosition({0.0f, 0.0f, -24.0f});
    step(2);
    EXPECT_EQ(game::DogAttack::ActivationDistance, 3);
}

TEST_F(HunterNavigationTest, TheBabyCryingInTheYardIsCaptioned) {
    startChapter(2);
    engine::Transform& player = object("/Player").transform();
    player.setPosition({0.0f, 0.0f, 18.0f});
    step(2);
    game::dogAreaAmb::babyCryConter = 1;
    step(2);
    // The newest caption stands on the bottom line.
    EXPECT_TRUE(object("/CaptionsCanvas/Captions/Line0").activeSelf());
    EXPECT_EQ(object("/CaptionsCanvas/Captions/Line0/Text").get<engine::Text>().text, "[A baby is crying]");
}

} // namespace
