/*
 * Moves a capsule-shaped character through simple box scenes and checks where it ends up and what
 * contact it reports. A test places boxes, then moves the controller directly for a single
 * displacement or through walk for many frames. Expected positions follow from the capsule's
 * radius of 0.5 and its centre being 1 above its feet.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CharacterController.h"

namespace {

using namespace engine;
using testing_support::PhysicsFixture;

// A displacement per frame, not a speed. It is the same each frame and does not build up, just
// enough to keep the capsule pressed to the floor.
constexpr float kGravityStep = -0.05f;

// A floor whose top is at y = 0 and a player capsule 2 high, 0.5 in radius, standing on it at the origin.
class CharacterControllerTest : public PhysicsFixture {
protected:
    // Members are initialised in the order they are declared, so player must stay declared before
    // controller, which is added to it.
    CharacterControllerTest() : player(make("Player")), controller(player.addComponent<CharacterController>()) {
        box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        player.transform().setPosition({0, 1.0f, 0});
    }

    // Walks `frames` frames by `perFrame` with a little gravity, as a first-person controller would.
    void walk(glm::vec3 perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            controller.move(perFrame + glm::vec3(0, kGravityStep, 0));
            step();
        }
    }
    glm::vec3 position() const { return player.transform().position(); }

    GameObject& player;
    CharacterController& controller;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorAndIsGrounded) {
    walk({0, 0, 0}, 5);
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_NEAR(position().y, 1.0f, 0.03f);
    // 20 frames of 0.05 make 1 unit, so friction or snagging on the floor would show in x.
    walk({0.05f, 0, 0}, 20);
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_NEAR(position().y, 1.0f, 0.03f);
    EXPECT_NEAR(position().x, 1.0f, 0.01f);
}

TEST_F(CharacterControllerTest, FallsFreelyWithNothingBelow) {
    player.transform().setPosition({0, 5, 0});
    // The feet go from y = 4 to y = 3, still clear of the floor, so the whole move must be carried
    // out.
    EXPECT_FALSE(hasFlag(controller.move({0, -1, 0}), CollisionFlags::Below));
    EXPECT_NEAR(position().y, 4.0f, 1e-4f);
    EXPECT_FALSE(controller.isGrounded());
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksInto) {
    box("Wall", {2, 1.5f, 0}, {1, 3, 40}); // its face at x = 1.5
    walk({0.1f, 0, 0.1f}, 40);
    // The face at 1.5 less the radius 0.5 stops the centre at x = 1, while z keeps most of its 40
    // x 0.1 = 4 units.
    EXPECT_NEAR(position().x, 1.0f, 0.03f);
    EXPECT_GT(position().z, 3.5f);
    EXPECT_TRUE(hasFlag(controller.collisionFlags(), CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, CannotPassThroughAWallEvenInOneLongMove) {
    box("Wall", {2, 1.5f, 0}, {0.2f, 3, 40});
    // The target lies far beyond the wall, so checking only the end position would miss it. The
    // near face at 1.9 less the radius gives 1.4.
    controller.move({10, 0, 0});
    EXPECT_LT(position().x, 1.41f);
    walk({0.3f, 0, 0}, 30);
    EXPECT_LT(position().x, 1.41f);
}

TEST_F(CharacterControllerTest, StepsOntoALowLedgeButNotOntoAHighOne) {
    box("Ledge", {3, 0.1f, 0}, {2, 0.2f, 4}); // 0.2 high, from x = 2 to 4
    box("Block", {3, 0.5f, 6}, {2, 1.0f, 4}); // 1.0 high, beside it
    walk({0.05f, 0, 0}, 60);
    EXPECT_NEAR(position().x, 3.0f, 0.05f);
    // The 3 units walked end over the middle of the ledge, with the centre raised by its 0.2
    // height.
    EXPECT_NEAR(position().y, 1.2f, 0.03f);

    player.transform().setPosition({0, 1, 6});
    walk({0.05f, 0, 0}, 60);
    // The block starts at x = 2, so the centre stops at about 1.5 and stays at floor height.
    EXPECT_LT(position().x, 1.55f);
    EXPECT_NEAR(position().y, 1.0f, 0.03f);
}

TEST_F(CharacterControllerTest, PushedOutOfAColliderThatMovedIntoIt) {
    GameObject& door = box("Door", {5, 1, 0}, {0.2f, 2, 2});
    walk({0, 0, 0}, 2);
    door.transform().setPosition({0.4f, 1, 0}); // now overlapping the capsule from the right
    controller.move({0, kGravityStep, 0});
    // The door's left face is at 0.3 and the capsule reached 0.5, so it must yield 0.2. The move
    // itself had no sideways part.
    EXPECT_LT(position().x, -0.19f);
}

} // namespace
