/*
 * Walks NavMeshAgents over a baked floor with a wall along x = 0, and checks how they plan, move,
 * stop and replan. The fixture bakes the mesh and hands it to the NavSystem directly;
 * setDestination plans a path at once, and the following steps move the agent's transform along it
 * until the path is used up. Only the scene-load test lets the system bake for itself, from
 * geometry given by a collector. Tests that wait for arrival limit their frames, so a stuck agent
 * fails instead of hanging.
 */
#include "engine/nav/NavMeshAgent.h"

#include "NavTestGeometry.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <glm/gtx/vector_angle.hpp>

namespace {

using engine::NavMeshAgent;

class NavMeshAgentTest : public testing_support::EngineFixture {
protected:
    NavMeshAgentTest() : nav_(engine::nav::install(*engine_)) {
        nav_.setMesh(engine::nav::bake(nav_test::floorWithWall()).mesh);
    }

    // The position is set before the agent is added, so the component starts where it is meant to
    // stand.
    NavMeshAgent& agentAt(glm::vec3 position) {
        engine::GameObject& object = make("Walker");
        object.transform().setPosition(position);
        return object.addComponent<NavMeshAgent>();
    }

    // Steps frames until the agent has no path, at most `seconds` of frames; the frames taken.
    int walkUntilArrived(NavMeshAgent& agent, float seconds = 30.0f) {
        // Hitting the limit is not reported here; callers check hasPath() afterwards to tell an
        // arrival from a timeout.
        int frames = 0;
        while (agent.hasPath() && frames < int(seconds / kFrame)) {
            step();
            ++frames;
        }
        return frames;
    }

    engine::NavSystem& nav_;
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallToItsDestination) {
    NavMeshAgent& agent = agentAt({-5.0f, 0.0f, 0.0f});
    const glm::vec3 target{5.0f, 0.0f, 0.0f};
    ASSERT_TRUE(agent.setDestination(target));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    // The straight line is only 10 long, so more than 15 means that the path goes round the wall.
    EXPECT_GT(agent.remainingDistance(), 15.0f);
    EXPECT_NEAR(glm::distance(agent.destination(), target), 0.0f, 0.05f);
    // The start, at least one bend and the end.
    EXPECT_GE(agent.pathCorners().size(), 3u);

    engine::Transform& body = agent.transform();
    int frames = 0;
    while (agent.hasPath() && frames++ < 1800) {
        const glm::vec3 before = body.position();
        step();
        const glm::vec3 after = body.position();
        // A change of sign in x means that this frame crossed the wall's plane, which is allowed
        // only beyond the wall's end.
        if ((before.x < 0.0f) != (after.x < 0.0f)) {
            EXPECT_GT(after.z, nav_test::kWallEndZ) << "went through the wall";
        }
    }
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance() + 0.01f);
    EXPECT_NEAR(glm::distance(body.position(), target), 0.0f, 0.05f);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
}

// Runs the same walk once for each stopping distance listed below.
class StoppingDistanceTest : public NavMeshAgentTest, public testing::WithParamInterface<float> {};

TEST_P(StoppingDistanceTest, StopsThatFarShortOfTheEnd) {
    NavMeshAgent& agent = agentAt({-5.0f, 0.0f, -5.0f});
    agent.setStoppingDistance(GetParam());
    ASSERT_TRUE(agent.setDestination({-5.0f, 0.0f, 5.0f}));
    walkUntilArrived(agent);
    ASSERT_FALSE(agent.hasPath());
    EXPECT_LE(agent.remainingDistance(), GetParam() + 0.01f);
    // The walk runs straight along z to 5, so a distance of 2 should leave the agent at z = 3. A
    // distance of 0 must reach the end itself.
    EXPECT_NEAR(agent.transform().position().z, 5.0f - GetParam(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Distances, StoppingDistanceTest, testing::Values(0.0f, 0.5f, 2.0f));

TEST_F(NavMeshAgentTest, KeepsToItsSpeedAndTurnsTowardItsMotion) {
    NavMeshAgent& agent = agentAt({-5.0f, 0.0f, -8.0f});
    // From rest, speed 2 at acceleration 4 takes 2 / 4 = 0.5 s, and a quarter turn at 90 degrees a
    // second takes 1 s. The way is 16 long, or at least 8 s of walking, so the agent is still
    // moving when the loop of about 4 s ends.
    agent.setSpeed(2.0f);
    agent.setAcceleration(4.0f);
    agent.setAngularSpeed(90.0f);
    ASSERT_TRUE(agent.setDestination({-5.0f, 0.0f, 8.0f})); // straight along +z; it starts facing +z
    // Turned only after the path is set, so the agent begins the walk a quarter turn off its
    // direction.
    agent.transform().setRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0))); // facing -x

    float previousYaw = -90.0f;
    for (int frame = 0; frame < 240; ++frame) {
        const glm::vec3 before = agent.transform().position();
        step();
        const float moved = glm::distance(before, agent.transform().position());
        // The limit holds in each frame, not on average; the small extra allows for float
        // rounding.
        EXPECT_LE(moved, 2.0f * kFrame + 1e-4f) << "frame " << frame;
        const glm::vec3 forward = agent.transform().forward();
        // Yaw is 0 facing +z and -90 facing -x. The turn goes from -90 to 0 and stays clear of the
        // jump at 180, so plain differences are enough.
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        EXPECT_LE(std::abs(yaw - previousYaw), 90.0f * kFrame + 1e-3f) << "frame " << frame;
        previousYaw = yaw;
    }
    // Up to speed after half a second; facing its way after one.
    EXPECT_NEAR(glm::length(agent.velocity()), 2.0f, 1e-3f);
    EXPECT_NEAR(agent.transform().forward().z, 1.0f, 1e-3f);

    agent.setSpeed(0.5f);
    const glm::vec3 before = agent.transform().position();
    step(60);
    // Sixty frames are a second, so speed 0.5 covers 0.5. Slowing from 2 at the acceleration of 4
    // would add about 0.28, so the lower limit must hold at once.
    EXPECT_NEAR(glm::distance(before, agent.transform().position()), 0.5f, 0.01f);
}

TEST_F(NavMeshAgentTest, DisabledAgentStandsStillAndLosesItsPath) {
    NavMeshAgent& agent = agentAt({-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent.setDestination({-5.0f, 0.0f, 6.0f}));
    step(30);
    agent.setEnabled(false);
    // Disabling drops the path for good: after enabling, the agent needs a new destination before
    // it moves.
    EXPECT_FALSE(agent.hasPath());
    const glm::vec3 stoppedAt = agent.transform().position();
    // A disabled agent refuses the order instead of keeping it for later.
    EXPECT_FALSE(agent.setDestination({-5.0f, 0.0f, -6.0f}));
    step(60);
    EXPECT_EQ(agent.transform().position(), stoppedAt);

    agent.setEnabled(true);
    ASSERT_TRUE(agent.setDestination({-5.0f, 0.0f, -6.0f}));
    step(30);
    EXPECT_LT(agent.transform().position().z, stoppedAt.z);
}

TEST_F(NavMeshAgentTest, StandsStillWhileTimeIsPausedOrItIsStopped) {
    NavMeshAgent& agent = agentAt({-5.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent.setDestination({-5.0f, 0.0f, 5.0f}));
    step(10);
    // A time scale of 0 holds the agent but keeps its path, so it walks on without a new order
    // once time runs again.
    engine_->time().setTimeScale(0.0f);
    glm::vec3 held = agent.transform().position();
    step(60);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_TRUE(agent.hasPath());
    engine_->time().setTimeScale(1.0f);
    step(10);
    EXPECT_GT(agent.transform().position().z, held.z);

    agent.setStopped(true);
    held = agent.transform().position();
    step(60);
    EXPECT_EQ(agent.transform().position(), held);
    // Stopping is a pause too: unlike disabling, it keeps the path, and only the velocity falls to
    // zero.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    agent.setStopped(false);
    step(10);
    EXPECT_GT(agent.transform().position().z, held.z);
}

TEST_F(NavMeshAgentTest, WarpPutsTheAgentOnTheMeshAndDropsThePath) {
    NavMeshAgent& agent = agentAt({-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent.setDestination({5.0f, 0.0f, 0.0f}));
    // The point is half a unit above the floor; the agent has to land on the mesh below it.
    ASSERT_TRUE(agent.warp({3.0f, 0.5f, -4.0f}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(3.0f, 0.0f, -4.0f)), 0.0f, 0.1f);
    const glm::vec3 landed = agent.transform().position();
    step(30);
    // Frames run after the warp to show that nothing of the old path pulls the agent away.
    EXPECT_EQ(agent.transform().position(), landed);
    // From its new place the other side of the wall is a long way round.
    ASSERT_TRUE(agent.setDestination({-3.0f, 0.0f, -4.0f}));
    EXPECT_GT(agent.remainingDistance(), 15.0f);

    EXPECT_FALSE(agent.warp({50.0f, 0.0f, 50.0f}));
    // A warp to a place with no mesh nearby fails and must leave the agent where it was.
    EXPECT_EQ(agent.transform().position(), landed);
}

TEST_F(NavMeshAgentTest, MovedByOtherCodeItReplansFromWhereItIs) {
    NavMeshAgent& agent = agentAt({-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent.setDestination({-5.0f, 0.0f, -8.0f}));
    step(5);
    // Moves the transform behind the agent's back. The old corners now lie across the wall, so it
    // has to plan again to the same destination.
    agent.transform().setPosition({5.0f, 0.0f, 0.0f}); // the other side of the wall
    walkUntilArrived(agent);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(-5.0f, 0.0f, -8.0f)), 0.0f, 0.05f);
}

// Plans reuse the corners of earlier ones: each new path holds only its own corners, whether it is longer
// or shorter than the one before, and a plan that fails leaves the current path as it was.
TEST_F(NavMeshAgentTest, EachPlanReplacesThePathBeforeItWholeAndAFailedOneKeepsIt) {
    NavMeshAgent& agent = agentAt({-5.0f, 0.0f, 0.0f});
    const glm::vec3 aroundTheWall{5.0f, 0.0f, 0.0f}, alongIt{-5.0f, 0.0f, -8.0f};
    ASSERT_TRUE(agent.setDestination(aroundTheWall));
    // A copy, because the agent's own corners change with the plans that follow.
    const std::vector<glm::vec3> around = agent.pathCorners();
    ASSERT_GE(around.size(), 3u);
    // Going from long to short and back several times would show corners left over from an earlier
    // plan.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(agent.setDestination(alongIt));
        EXPECT_EQ(agent.pathCorners().size(), 2u) << "a straight walk: the feet and the end";
        EXPECT_NEAR(glm::distance(agent.destination(), alongIt), 0.0f, 0.05f);
        // The target lies off the mesh, so planning fails; the short path and its destination must
        // both survive.
        EXPECT_FALSE(agent.setDestination({0.0f, 0.0f, 60.0f}));
        EXPECT_EQ(agent.pathCorners().size(), 2u);
        EXPECT_NEAR(glm::distance(agent.destination(), alongIt), 0.0f, 0.05f);
        ASSERT_TRUE(agent.setDestination(aroundTheWall));
        EXPECT_EQ(agent.pathCorners(), around);
    }
}

TEST_F(NavMeshAgentTest, OffTheMeshItCannotSetADestination) {
    NavMeshAgent& agent = agentAt({0.0f, 10.0f, 30.0f});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.setDestination({5.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(agent.hasPath());
    NavMeshAgent& onFloor = agentAt({-5.0f, 0.0f, 0.0f});
    EXPECT_TRUE(onFloor.isOnNavMesh());
    // Here the agent stands on the mesh, so the refusal can only be due to the target.
    EXPECT_FALSE(onFloor.setDestination({0.0f, 0.0f, 60.0f})) << "nothing of the mesh near the target";
}

TEST_F(NavMeshAgentTest, SceneLoadBakesFromTheCollectedGeometry) {
    // The collector fills the input for one scene name only, so the two scenes below show a bake
    // with geometry and one without.
    nav_.addGeometryCollector([](const engine::Scene& scene, engine::NavBakeInput& input) {
        if (scene.name() == "Yard") input = nav_test::floorWithWall();
    });
    engine_->scenes().createScene("Empty");
    // The fixture's mesh must be gone as well: a scene without geometry does not keep the mesh
    // before it.
    EXPECT_EQ(nav_.mesh(), nullptr);
    engine::NavMeshHit hit;
    // With no mesh at all, a query reports that it found nothing.
    EXPECT_FALSE(engine::NavMesh(*engine_).samplePosition({-3.0f, 0.0f, 0.0f}, 1.0f, engine::NavMesh::allAreas, hit));

    engine_->scenes().createScene("Yard");
    ASSERT_NE(nav_.mesh(), nullptr);
    EXPECT_TRUE(engine::NavMesh(*engine_).samplePosition({-3.0f, 0.0f, 0.0f}, 1.0f, engine::NavMesh::allAreas, hit));
    engine::NavMeshPath path;
    EXPECT_TRUE(engine::NavMesh(*engine_).calculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, path));
    EXPECT_GT(path.length(), 15.0f);
}

TEST_F(NavMeshAgentTest, SettingsAreRegisteredByName) {
    const engine::ClassInfo* info = engine::ClassRegistry::instance().find("NavMeshAgent");
    ASSERT_NE(info, nullptr);
    // These are the names by which the class registry finds the settings, so renaming a registered
    // field fails here.
    for (const char* field : {"enabled", "speed", "angularSpeed", "acceleration", "stoppingDistance",
                              "radius", "height", "baseOffset", "areaMask", "isStopped"})
        EXPECT_NE(info->findField(field), nullptr) << field;
}

} // namespace
