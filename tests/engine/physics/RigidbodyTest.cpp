/*
 * Drops, pushes, freezes and moves bodies in a simulated scene and compares where they end up with
 * numbers worked out by hand. A test builds its scene with ballAt and the fixture's make and box,
 * changes a body, runs fixedSteps, then reads the position from the transform and the velocity
 * from the body. The sums rest on a fixed step of 0.02 s, so 50 steps are one second. The last
 * test needs no scene: it checks how constraint flags are read from and written to JSON.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/NoRefs.h"

using testing_support::NoRefs;

namespace {

using namespace engine;
using testing_support::PhysicsFixture;

class RigidbodyTest : public PhysicsFixture {
protected:
    // The position is set before the collider and the body are added, so neither has to follow a
    // move. The collider keeps its default size, which the floor test relies on being a radius of
    // 0.5.
    Rigidbody& ballAt(glm::vec3 position, float mass = 1.0f) {
        GameObject& ball = make("Ball");
        ball.transform().setPosition(position);
        ball.addComponent<SphereCollider>();
        auto& body = ball.addComponent<Rigidbody>();
        body.setMass(mass);
        return body;
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityOnlyWhenAskedTo) {
    Rigidbody& falling = ballAt({0, 10, 0});
    Rigidbody& floating = ballAt({5, 10, 0});
    floating.setUseGravity(false);
    // One second of fall covers about 9.81 / 2 = 4.9 units, so the ball ends near y = 5 at about
    // -9.81 m/s.
    fixedSteps(50);
    EXPECT_LT(falling.transform().position().y, 6.0f);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 0.3f);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 10.0f);
}

TEST_F(RigidbodyTest, ComesToRestOnAStaticFloorAndFallsWhenTheFloorMovesAway) {
    // The floor's top is at -0.5 + 0.5 = 0, so a ball resting on it has its centre one radius up,
    // at 0.5.
    GameObject& floor = box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& ball = ballAt({0, 2, 0});
    fixedSteps(150);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    floor.transform().setPosition({0, -0.5f, 100}); // the floor's collider follows its transform
    // In 0.6 s the ball falls about 1.8 units, well below the old surface. If it has gone to sleep
    // on the floor, the floor's leaving must wake it.
    fixedSteps(30);
    EXPECT_LT(ball.transform().position().y, 0.0f);
}

TEST_F(RigidbodyTest, EachForceModeChangesTheVelocityByItsRule) {
    struct Case {
        ForceMode mode;
        glm::vec3 force;
    };
    // Mass 2, one step of 0.02 s: every case ends at 1 m/s along x.
    const Case cases[] = {{ForceMode::Force, {100, 0, 0}},
                          {ForceMode::Acceleration, {50, 0, 0}},
                          {ForceMode::Impulse, {2, 0, 0}},
                          {ForceMode::VelocityChange, {1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        Rigidbody& body = ballAt({0, 0, 0}, 2.0f);
        body.setUseGravity(false);
        // The four sums are 100 / 2 * 0.02, 50 * 0.02, 2 / 2 and 1: Force and Impulse divide by
        // the mass, Force and Acceleration act over the step's time.
        body.addForce(c.force, c.mode);
        EXPECT_FLOAT_EQ(body.velocity().x, 0.0f); // nothing happens before the step
        fixedSteps(1);
        EXPECT_NEAR(body.velocity().x, 1.0f, 1e-3f);
        fixedSteps(1); // forces last one step
        EXPECT_NEAR(body.velocity().x, 1.0f, 1e-3f);
        // The next case puts its ball at the same point, so this one has to leave the simulation
        // or the two would collide.
        body.gameObject().setActive(false);
    }
}

TEST_F(RigidbodyTest, ForcePushesTheBodyAlong) {
    Rigidbody& body = ballAt({0, 0, 0});
    body.setUseGravity(false);
    body.addForce({0, 0, 1000});
    // Acting for one step on mass 1, the force gives 1000 * 0.02 = 20 m/s, and ten steps at that
    // speed cover about 4 units.
    fixedSteps(10);
    EXPECT_GT(body.transform().position().z, 3.0f);
}

TEST_F(RigidbodyTest, FreezeAllHoldsItAndReleasingLetsItFall) {
    Rigidbody& body = ballAt({0, 10, 0});
    body.setConstraints(RigidbodyConstraints::FreezeAll);
    fixedSteps(200); // long enough for the frozen body to fall asleep
    EXPECT_FLOAT_EQ(body.transform().position().y, 10.0f);
    body.setConstraints(RigidbodyConstraints::None);
    // A body left asleep would stay at 10 here; falling for 0.4 s takes it to about 9.2.
    fixedSteps(20);
    EXPECT_LT(body.transform().position().y, 9.5f);
}

TEST_F(RigidbodyTest, FrozenAxesStayWhileFreeAxesMove) {
    Rigidbody& body = ballAt({0, 10, 0});
    body.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body.setVelocity({2, 0, 0});
    body.setAngularVelocity({0, 3, 0});
    // Half a second at 2 m/s gives x = 1. Without the constraints the ball would also fall and
    // turn by 3 * 0.5 = 1.5 radians.
    fixedSteps(25);
    glm::vec3 p = body.transform().position();
    EXPECT_NEAR(p.x, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(p.y, 10.0f);
    EXPECT_NEAR(glm::angle(body.transform().rotation()), 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, SettingTheTransformMovesTheBodyAndKeepsItsVelocity) {
    Rigidbody& body = ballAt({0, 0, 0});
    body.setUseGravity(false);
    body.setVelocity({1, 0, 0});
    fixedSteps(1);
    body.transform().setPosition({0, 5, 0});
    // The step starts from the new place, not the old one: x goes from 0 to 1 * 0.02 = 0.02.
    fixedSteps(1);
    EXPECT_NEAR(body.transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(body.transform().position().x, 0.02f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
    box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& ball = ballAt({0, 0.5f, 0});
    GameObject& pusher = box("Pusher", {-2, 0.5f, 0});
    auto& kinematic = pusher.addComponent<Rigidbody>();
    kinematic.setIsKinematic(true);
    // The pusher advances 0.05 per step, and the last i is 59, so it ends at -2 + 2.95 = 0.95.
    for (int i = 0; i < 60; ++i) {
        pusher.transform().setPosition({-2.0f + 0.05f * float(i), 0.5f, 0});
        fixedSteps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.95f, 1e-4f);
    EXPECT_GT(ball.transform().position().x, 1.2f);
}

TEST_F(RigidbodyTest, ChangingMassOrKinematicKeepsTheVelocity) {
    Rigidbody& body = ballAt({0, 0, 0});
    body.setUseGravity(false);
    body.setVelocity({0, 0, 3});
    body.setMass(5.0f);
    EXPECT_NEAR(body.velocity().z, 3.0f, 1e-5f);
    // No step runs in this test, so the velocity has to survive the switch to kinematic and back
    // by itself.
    body.setIsKinematic(true);
    body.setIsKinematic(false);
    EXPECT_NEAR(body.velocity().z, 3.0f, 1e-5f);
}

TEST(RigidbodyConstraintsCodec, ReadsANameOrAListAndRejectsUnknownNames) {
    NoRefs refs;
    std::string error;
    RigidbodyConstraints c{};
    using Codec = FieldCodec<RigidbodyConstraints>;
    ASSERT_TRUE(Codec::read(c, Json("FreezeAll"), refs, error));
    EXPECT_EQ(c, RigidbodyConstraints::FreezeAll);
    ASSERT_TRUE(Codec::read(c, Json::parse(R"(["FreezePositionX", "FreezeRotation"])"), refs, error));
    EXPECT_EQ(c, RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    // A mix without a name of its own is written as a list of single axes, while FreezeRotation
    // alone keeps its one name.
    EXPECT_EQ(Codec::write(c), Json::parse(R"(["FreezePositionX", "FreezeRotationX", "FreezeRotationY", "FreezeRotationZ"])"));
    EXPECT_EQ(Codec::write(RigidbodyConstraints::FreezeRotation), Json("FreezeRotation"));

    EXPECT_FALSE(Codec::read(c, Json("FreezeEverything"), refs, error));
    // The rejected name does not contain this text, so the error must list the names that are
    // allowed.
    EXPECT_NE(error.find("FreezeAll"), std::string::npos);
    // The first entry is valid and the second is not, so a reader that stored flags as it went
    // would already have changed c.
    EXPECT_FALSE(Codec::read(c, Json::parse(R"(["FreezePositionX", 3])"), refs, error));
    EXPECT_EQ(c, RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation); // untouched
}

} // namespace
