/*
 * Casts rays into small scenes and checks which collider is reported, at what distance, and which
 * ones are passed over. Nearly every test places objects, casts from the origin along +z and
 * compares the hit with a distance worked out from the boxes' sizes. Several reuse one RaycastHit
 * across casts, so they also show that a result does not carry over from the cast before. Most
 * cast without stepping the engine first, so a query has to see objects as they stand at that
 * moment.
 */
#include "PhysicsFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <functional>

namespace {

using namespace engine;
using testing_support::PhysicsFixture;

// Adds nothing to the fixture; it only gives these tests a group name of their own.
class RaycastTest : public PhysicsFixture {};

constexpr glm::vec3 kOrigin(0.0f);
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);

TEST_F(RaycastTest, HitReportsColliderPointNormalAndDistance) {
    GameObject& wall = box("Wall", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics(*engine_).raycast(kOrigin, kForward, 10.0f, hit));
    // The hit's references are compared by address, so they must lead to the very objects made
    // here and not to equal ones.
    EXPECT_EQ(hit.collider.get(), wall.getComponent<BoxCollider>());
    EXPECT_EQ(hit.gameObject.get(), &wall);
    EXPECT_EQ(hit.transform.get(), &wall.transform());
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    // A unit box centred at z = 5 has its near face at 4.5, and the normal there points back
    // towards the ray's start.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST_F(RaycastTest, ClosestOfSeveralWinsAndRaycastAllListsThemNearestFirst) {
    // Made in the order far, near, middle, so neither creation order nor its reverse would pass
    // for sorting by distance.
    box("Far", {0, 0, 8});
    GameObject& near = box("Near", {0, 0, 3});
    box("Middle", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics(*engine_).raycast(kOrigin, kForward, 20.0f, hit));
    EXPECT_EQ(hit.gameObject.get(), &near);

    std::vector<RaycastHit> all = Physics(*engine_).raycastAll(kOrigin, kForward, 20.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject->name(), "Near");
    EXPECT_EQ(all[1].gameObject->name(), "Middle");
    EXPECT_EQ(all[2].gameObject->name(), "Far");
}

TEST_F(RaycastTest, ColliderThatShouldNotBeSeenIsPassedThrough) {
    // One way of hiding the nearer box, with the layer mask to cast with. Each case must let the
    // ray through to the box behind.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> hide;
        int mask;
    };
    const Case cases[] = {
        {"trigger", [](GameObject& o) { o.getComponent<BoxCollider>()->setIsTrigger(true); }, Physics::kDefaultRaycastLayers},
        {"disabled collider", [](GameObject& o) { o.getComponent<BoxCollider>()->setEnabled(false); }, Physics::kDefaultRaycastLayers},
        {"inactive object", [](GameObject& o) { o.setActive(false); }, Physics::kDefaultRaycastLayers},
        {"IgnoreRaycast layer", [](GameObject& o) { o.setLayer(Physics::kIgnoreRaycastLayer); }, Physics::kDefaultRaycastLayers},
        {"layer outside the mask", [](GameObject& o) { o.setLayer(5); }, 1 << 4},
        {"beyond the distance", [](GameObject& o) { o.transform().setPosition({0, 0, 30}); }, Physics::kAllLayers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& hidden = box("Hidden", {0, 0, 3});
        GameObject& behind = box("Behind", {0, 0, 6});
        // The case with its own mask casts against layer 4 only, so the box behind has to be on
        // it, while the hidden one is moved to layer 5. The other masks must include layer 4 as
        // well.
        behind.setLayer(4);
        c.hide(hidden);
        RaycastHit hit;
        ASSERT_TRUE(Physics(*engine_).raycast(kOrigin, kForward, 10.0f, c.mask, hit));
        EXPECT_EQ(hit.gameObject.get(), &behind);
        // Both boxes stay in the scene after their case, so they are switched off; otherwise the
        // next ray would meet these before its own.
        hidden.setActive(false);
        behind.setActive(false);
    }
}

TEST_F(RaycastTest, MissEmptiesTheHitAndBadRaysHitNothing) {
    box("Wall", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics(*engine_).raycast(kOrigin, kForward, 10.0f, hit));
    // Casting away from the wall reuses the filled hit, which shows that a miss clears the old
    // references.
    EXPECT_FALSE(Physics(*engine_).raycast(kOrigin, -kForward, 10.0f, hit));
    EXPECT_EQ(hit.collider.get(), nullptr);
    EXPECT_EQ(hit.gameObject.get(), nullptr);
    // A direction of zero length and, below, a distance of zero must count as a miss even with a
    // wall ahead.
    EXPECT_FALSE(Physics(*engine_).raycast(kOrigin, glm::vec3(0.0f), 10.0f, hit));
    EXPECT_FALSE(Physics(*engine_).raycast(kOrigin, kForward, 0.0f, hit));
}

TEST_F(RaycastTest, SeesAPoseSetThisFrameWithoutAStep) {
    GameObject& door = box("Door", {0, 0, 5});
    // The step puts the door into the simulation at its first position, so the casts below would
    // meet it there if the later pose were not picked up.
    fixedSteps(1);
    door.transform().setPosition({10, 0, 0});
    RaycastHit hit;
    EXPECT_FALSE(Physics(*engine_).raycast(kOrigin, kForward, 10.0f, hit));
    ASSERT_TRUE(Physics(*engine_).raycast(kOrigin, {1, 0, 0}, 20.0f, hit));
    // The door is now centred at x = 10 and its near face is half a unit closer.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    door.transform().setLocalScale({4, 1, 1});
    ASSERT_TRUE(Physics(*engine_).raycast(kOrigin, {1, 0, 0}, 20.0f, hit));
    // Four times as wide, the door reaches 2 units either way, from x = 8 to x = 12.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    door.getComponent<BoxCollider>()->setCenter({-1, 0, 0}); // scaled with the object: 4 units
    ASSERT_TRUE(Physics(*engine_).raycast(kOrigin, {1, 0, 0}, 20.0f, hit));
    // The centre moves to 10 - 4 = 6 and the half width is still 2, so the near face is at 4.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(RaycastTest, RayStartingInsideAColliderSeesPastIt) {
    GameObject& around = box("Around", kOrigin, glm::vec3(2.0f));
    // The origin is inside both the box, which reaches 1 unit each way, and this sphere of radius
    // 1.5, so a solid box and a round shape are tested together.
    around.addComponent<SphereCollider>().setRadius(1.5f);
    box("Wall", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics(*engine_).raycast(kOrigin, kForward, 10.0f, hit));
    EXPECT_EQ(hit.gameObject->name(), "Wall");
}

TEST_F(RaycastTest, HitOnABodyNamesTheBodyAndTheColliderHit) {
    GameObject& crate = box("Crate", {0, 0, 0});
    auto& sphere = crate.addComponent<SphereCollider>();
    // The sphere sits 3 units ahead of the box on the same object, so the side the ray comes from
    // decides which of the two it meets first.
    sphere.setCenter({0, 0, 3});
    auto& body = crate.addComponent<Rigidbody>();
    body.setUseGravity(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics(*engine_).raycast({0, 0, 10}, -kForward, 20.0f, hit));
    EXPECT_EQ(hit.collider.get(), &sphere);
    EXPECT_EQ(hit.rigidbody.get(), &body);
    // From z = 10 down to the sphere's near side at z = 3.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    // From the other side the box comes first: same object and body, but the other collider has to
    // be named.
    ASSERT_TRUE(Physics(*engine_).raycast({0, 0, -10}, kForward, 20.0f, hit));
    EXPECT_EQ(hit.collider.get(), crate.getComponent<BoxCollider>());
}

TEST_F(RaycastTest, MeshColliderIsHitFromEitherSide) {
    GameObject& floor = make("Floor");
    floor.addComponent<MeshCollider>().setMesh(BuiltInMesh::Plane);
    floor.transform().setPosition({0, -1, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics(*engine_).raycast({1, 2, 1}, {0, -1, 0}, 10.0f, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    // The normal faces the ray's start on both sides of the plane: up when hit from above, and
    // down for the ray from below.
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    ASSERT_TRUE(Physics(*engine_).raycast({1, -3, 1}, {0, 1, 0}, 10.0f, hit));
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics(*engine_).raycast({6, 2, 0}, {0, -1, 0}, 10.0f, hit)); // past the plane's edge
}

TEST_F(RaycastTest, DestroyedColliderLeavesTheWorldAndItsHitReadsEmpty) {
    GameObject& wall = box("Wall", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics(*engine_).raycast(kOrigin, kForward, 10.0f, hit));
    engine_->scenes().destroy(wall);
    step();
    // The hit was filled before the object was destroyed and is not cast again, so its reference
    // has to turn empty by itself and not keep pointing at the old object.
    EXPECT_EQ(hit.gameObject.get(), nullptr);
    RaycastHit after;
    EXPECT_FALSE(Physics(*engine_).raycast(kOrigin, kForward, 10.0f, after));
}

} // namespace
