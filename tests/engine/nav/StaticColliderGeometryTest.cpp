/*
 * Checks which colliders of a scene become bake input and in what form. Each test builds objects
 * in code, then either collects their colliders into a NavBakeInput and inspects its boxes and
 * triangles, or has the navigation system bake the scene and asks for a path. Collected geometry
 * is in world space, with position, rotation and scale already applied, and boxes are given by
 * half extents where the colliders take full sizes.
 */
#include "engine/nav/StaticColliderGeometry.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// Installs physics and navigation on the fixture's engine before a test adds its components. The
// navigation system is held by a plain pointer to what install returned, not owned here.
class StaticColliderGeometryTest : public testing_support::EngineFixture {
protected:
    StaticColliderGeometryTest() {
        engine::physics::install(*engine_);
        nav_ = &engine::nav::install(*engine_);
    }

    // Takes the full size, not half extents, and returns the collider so that a caller can go on
    // to its object and change one thing in the same statement.
    engine::BoxCollider& boxAt(const char* name, glm::vec3 position, glm::vec3 size) {
        engine::GameObject& object = make(name);
        object.transform().setPosition(position);
        auto& collider = object.addComponent<engine::BoxCollider>();
        collider.setSize(size);
        return collider;
    }

    engine::NavSystem* nav_ = nullptr;
};

TEST_F(StaticColliderGeometryTest, TakesStaticCollidersInWorldSpaceAndLeavesOutMovers) {
    engine::BoxCollider& floor = boxAt("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    // The scale applies to both size and centre offset: the height 1 becomes 0.2, so the half
    // extent is 0.1, and the offset 0.5 becomes 0.1, which puts the centre at -0.5 + 0.1 = -0.4.
    floor.transform().setLocalScale({1.0f, 0.2f, 1.0f});
    floor.setCenter({0.0f, 0.5f, 0.0f}); // scaled with the object: 0.1 m up
    engine::BoxCollider& turned = boxAt("Turned", {3.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 0.2f});
    turned.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    // A kinematic body does not keep a collider out, so the door is the third box expected below.
    boxAt("Door", {5.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 0.1f})
        .gameObject()
        .addComponent<engine::Rigidbody>()
        .setIsKinematic(true);

    // From here on each object has one reason to be left out: a trigger, a disabled collider, an
    // inactive object, a body that is not kinematic, an agent, and a character controller.
    boxAt("Trigger", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}).setIsTrigger(true);
    boxAt("Off", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}).setEnabled(false);
    boxAt("Hidden", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}).gameObject().setActive(false);
    boxAt("Crate", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}).gameObject().addComponent<engine::Rigidbody>();
    boxAt("Walker", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}).gameObject().addComponent<engine::NavMeshAgent>();
    make("Player").addComponent<engine::CharacterController>();

    engine::NavBakeInput input;
    engine::nav::collectStaticColliders(scene(), input);
    ASSERT_EQ(input.boxes.size(), 3u);
    EXPECT_EQ(input.boxes[0].source, "/Floor");
    EXPECT_NEAR(glm::distance(input.boxes[0].center, glm::vec3(0.0f, -0.4f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(input.boxes[0].halfExtents, glm::vec3(10.0f, 0.1f, 10.0f)), 0.0f, 1e-5f);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1, and
    // its absolute value is compared.
    EXPECT_NEAR(std::abs(glm::dot(input.boxes[1].rotation, turned.transform().rotation())), 1.0f, 1e-5f);
    EXPECT_EQ(input.boxes[2].source, "/Door");
    EXPECT_TRUE(input.triangles.empty());
}

TEST_F(StaticColliderGeometryTest, MeshCollidersGiveTrianglesAndTheBuiltInBoxStaysSolid) {
    engine::GameObject& ground = make("Ground");
    ground.addComponent<engine::MeshCollider>().setMesh(engine::BuiltInMesh::Plane);
    engine::GameObject& block = make("Block");
    block.transform().setLocalScale({2.0f, 3.0f, 2.0f});
    block.addComponent<engine::MeshCollider>().setMesh(engine::BuiltInMesh::Box);
    make("Ball").addComponent<engine::SphereCollider>().setRadius(0.25f);

    engine::NavBakeInput input;
    engine::nav::collectStaticColliders(scene(), input);
    // Triangles are stored as a flat list of corners, three for each triangle, so their number
    // equals the mesh's index count and not its vertex count.
    EXPECT_EQ(input.triangles.size(), engine::TriangleMesh::plane().indices.size());
    ASSERT_EQ(input.boxes.size(), 2u);
    // The built-in box is one unit wide, so the scale 2, 3, 2 gives half extents 1, 1.5, 1. It
    // arrives as a box, not as triangles.
    EXPECT_NEAR(glm::distance(input.boxes[0].halfExtents, glm::vec3(1.0f, 1.5f, 1.0f)), 0.0f, 1e-5f);
    // The ball is taken as the box around it, with its radius as the half extent on each axis.
    EXPECT_NEAR(glm::distance(input.boxes[1].halfExtents, glm::vec3(0.25f)), 0.0f, 1e-5f);
}

TEST_F(StaticColliderGeometryTest, ASceneLoadBakesItsColliders) {
    // A scene built in code is complete only after its objects are made, so this bakes it again as a
    // scene file's load would once its objects are awake.
    boxAt("Floor", {0.0f, -0.1f, 0.0f}, {20.0f, 0.2f, 20.0f});
    // In half extents this is 0.1, 1.25, 8, which leaves a way through only beyond z = 6.
    boxAt("Wall", {0.0f, 1.25f, -2.0f}, {0.2f, 2.5f, 16.0f});
    ASSERT_TRUE(nav_->bake(scene()));
    engine::NavMeshPath path;
    ASSERT_TRUE(nav_->mesh()->calculatePath({-5, 0, 0}, {5, 0, 0}, engine::NavArea::allAreas, path));
    // The direct line is 10 m long, so a path of more than 15 m shows that the wall reached the
    // mesh.
    EXPECT_GT(path.length(), 15.0f);
}

} // namespace
