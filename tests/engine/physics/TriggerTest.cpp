/*
 * Counts the enter, stay and exit calls that objects get as colliders move into, through and out
 * of a trigger. Probes on the objects add up the calls; a test moves something, runs fixed steps
 * and compares the totals. The totals run on from the start of a test, so later checks include
 * what came before. Enters and stays come with fixed steps, while switching off or removing a
 * collider reports the exit without one.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <functional>

namespace {

using namespace engine;
using testing_support::PhysicsFixture;
using testing_support::TriggerProbe;

// The volume reaches from -1 to 1 on each axis and the ball has a radius of 0.5, so at z = -5 the
// two are far apart.
constexpr glm::vec3 kOutside(0, 0, -5);
constexpr glm::vec3 kInside(0, 0, 0);

// A trigger volume at the origin and a kinematic ball that the test moves in and out of it.
class TriggerTest : public PhysicsFixture {
protected:
    TriggerTest()
        : volume(box("Volume", kInside, glm::vec3(2.0f))), ball(make("Ball")),
          volumeProbe(volume.addComponent<TriggerProbe>()), ballProbe(ball.addComponent<TriggerProbe>()) {
        volume.getComponent<BoxCollider>()->setIsTrigger(true);
        ball.transform().setPosition(kOutside);
        ball.addComponent<SphereCollider>().setRadius(0.5f);
        // One side of the pair needs a body, as two static colliders report nothing. Being
        // kinematic, the ball stays where the test puts it.
        ball.addComponent<Rigidbody>().setIsKinematic(true);
    }

    void expectCounts(const TriggerProbe& probe, int enters, int stays, int exits) {
        EXPECT_EQ(probe.enters, enters);
        EXPECT_EQ(probe.stays, stays);
        EXPECT_EQ(probe.exits, exits);
    }

    // The order of these members matters: they are initialised as declared, and the probes are
    // added through volume and ball.
    GameObject& volume;
    GameObject& ball;
    TriggerProbe& volumeProbe;
    TriggerProbe& ballProbe;
};

TEST_F(TriggerTest, OneEnterAStayPerStepAndOneExitToBothObjects) {
    fixedSteps(3);
    expectCounts(volumeProbe, 0, 0, 0);

    ball.transform().setPosition(kInside);
    fixedSteps(1);
    // The step that finds the overlap reports the enter and the first stay together, so four more
    // steps make five stays.
    expectCounts(volumeProbe, 1, 1, 0);
    fixedSteps(4);
    expectCounts(volumeProbe, 1, 5, 0);

    ball.transform().setPosition(kOutside);
    fixedSteps(3);
    // The step that reports the exit adds no stay, and the steps after it do not repeat the exit.
    expectCounts(volumeProbe, 1, 5, 1);
    expectCounts(ballProbe, 1, 5, 1);
    EXPECT_EQ(volumeProbe.others.front(), "Ball");
    EXPECT_EQ(ballProbe.others.front(), "Volume");
}

TEST_F(TriggerTest, AFrameWithoutAFixedStepDeliversNothing) {
    ball.transform().setPosition(kInside);
    fixedSteps(1);
    // Stays are counted per fixed step, not per frame, so the total remains at one.
    step(1, 0.005f); // a short frame: no fixed step due
    expectCounts(volumeProbe, 1, 1, 0);
}

TEST_F(TriggerTest, NothingWhilePausedAndTheExitComesOnResume) {
    ball.transform().setPosition(kInside);
    fixedSteps(1);
    // At time scale 0 frames still run but no fixed step comes due, so neither stays nor the
    // ball's departure are noticed until the scale is restored.
    engine_->time().setTimeScale(0.0f);
    fixedSteps(10);
    ball.transform().setPosition(kOutside);
    fixedSteps(10);
    expectCounts(volumeProbe, 1, 1, 0);

    engine_->time().setTimeScale(1.0f);
    fixedSteps(1);
    expectCounts(volumeProbe, 1, 1, 1);
}

TEST_F(TriggerTest, ColliderGoingAwayInsideTheVolumeLeavesIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject& ball, SceneManager& scenes)> remove;
    };
    // The destroying case must come last, because the cases share one ball and cannot go on
    // without it.
    const Case cases[] = {
        {"collider disabled", [](GameObject& b, SceneManager&) { b.getComponent<SphereCollider>()->setEnabled(false); }},
        {"object deactivated", [](GameObject& b, SceneManager&) { b.setActive(false); }},
        {"object destroyed", [](GameObject& b, SceneManager& scenes) { scenes.destroy(b); }},
    };
    // After the destroy the reference ball no longer refers to a live object, so the loop asks
    // this handle before using it again.
    Handle<GameObject> ballHandle(ball);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ball.transform().setPosition(kInside);
        fixedSteps(2);
        // Read after the ball has entered, so the checks below show that removing the collider
        // causes no second enter.
        int entersBefore = volumeProbe.enters;
        int exitsBefore = volumeProbe.exits;
        c.remove(ball, engine_->scenes());
        step(1, 0.001f); // ends the frame (a destroy happens there), no fixed step
        EXPECT_EQ(volumeProbe.exits, exitsBefore + 1);
        fixedSteps(3);
        EXPECT_EQ(volumeProbe.exits, exitsBefore + 1);
        EXPECT_EQ(volumeProbe.enters, entersBefore);
        if (!ballHandle) break; // the last case: it is gone
        // Undoes whichever removal was made, then spends a step outside so that the next case
        // begins with a fresh enter.
        ball.setActive(true);
        ball.getComponent<SphereCollider>()->setEnabled(true);
        ball.transform().setPosition(kOutside);
        fixedSteps(1);
    }
}

TEST_F(TriggerTest, DisabledVolumeTellsTheBodyInsideItLeft) {
    ball.transform().setPosition(kInside);
    fixedSteps(1);
    volume.getComponent<BoxCollider>()->setEnabled(false);
    // No step runs between disabling the collider and this check: the exit arrives during
    // setEnabled.
    expectCounts(ballProbe, 1, 1, 1);
    fixedSteps(2);
    expectCounts(ballProbe, 1, 1, 1);
}

TEST_F(TriggerTest, TwoStaticCollidersNeverTrigger) {
    GameObject& crate = box("Crate", kInside);
    auto& crateProbe = crate.addComponent<TriggerProbe>();
    // The crate overlaps the volume completely, but neither has a Rigidbody, and the ball stays
    // outside.
    fixedSteps(3);
    expectCounts(crateProbe, 0, 0, 0);
    expectCounts(volumeProbe, 0, 0, 0);
}

TEST_F(TriggerTest, DisabledBehaviourStillHearsItsTrigger) {
    volumeProbe.setEnabled(false);
    ball.transform().setPosition(kInside);
    fixedSteps(1);
    expectCounts(volumeProbe, 1, 1, 0);
}

TEST_F(TriggerTest, CharacterControllerWalkingThroughEntersAndLeaves) {
    GameObject& player = make("Player");
    player.transform().setPosition({-5, 0, 0});
    auto& controller = player.addComponent<CharacterController>();
    controller.setHeight(1.0f);
    controller.setRadius(0.3f);
    auto& playerProbe = player.addComponent<TriggerProbe>();
    // Fifty moves of 0.2 take the player from -5 to 5. With radius 0.3 it overlaps the volume from
    // about -1.3 to 1.3, some 13 steps, although it has no Rigidbody.
    for (int i = 0; i < 50; ++i) {
        controller.move({0.2f, 0, 0});
        fixedSteps(1);
    }
    EXPECT_GT(player.transform().position().x, 4.0f);
    EXPECT_EQ(playerProbe.enters, 1);
    EXPECT_EQ(playerProbe.exits, 1);
    EXPECT_EQ(volumeProbe.enters, 1);
    EXPECT_EQ(volumeProbe.exits, 1);
    EXPECT_GT(volumeProbe.stays, 5);
}

} // namespace

namespace {

using namespace engine;

// Uses the plain fixture, because the volume of TriggerTest would sit at the origin where the
// crate goes.
class MovingTriggerTest : public testing_support::PhysicsFixture {};

TEST_F(MovingTriggerTest, TriggerCarriedByAFallingBodyEntersInTheStepItArrives) {
    GameObject& crate = box("Crate", {0, 0, 0}, glm::vec3(1.0f));
    auto& probe = crate.addComponent<testing_support::TriggerProbe>();
    GameObject& sensor = make("Sensor");
    sensor.transform().setPosition({0, 1.2f, 0});
    sensor.addComponent<BoxCollider>().setIsTrigger(true);
    sensor.getComponent<BoxCollider>()->setSize(glm::vec3(0.2f));
    auto& body = sensor.addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setVelocity({0, -10, 0}); // 0.2 per step: its bottom passes y = 0.5 in the fourth step
    // The sensor's bottom starts at 1.2 - 0.1 = 1.1 and after three steps is level with the
    // crate's top at 0.5, which is not yet an enter. The fourth step takes it to 0.3, and the
    // enter must come in that step, not one later.
    fixedSteps(3);
    EXPECT_EQ(probe.enters, 0);
    fixedSteps(1);
    EXPECT_EQ(probe.enters, 1);
}

} // namespace
