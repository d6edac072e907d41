// The characters that move without a script of their own: the wandering hunter, the baby following the
// player, the companion who walks up while there is room ahead, and the player's look by the touch field.
#include "enemies/MyScript.h"
#include "enemies/NPCPlayer_Follower.h"
#include "enemies/childFollowScript2.h"
#include "enemies/randommove.h"
#include "enemies/support/HuntSceneFixture.h"
#include "engine/anim/Animation.h"
#include "engine/input/FirstPersonController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/TouchDragField.h"

#include <string>

namespace {

using engine::Animation;
using engine::NavMeshAgent;

// The hunters' miniature scene: a flat floor 80 m across, the player at (0, 0, 30) and the wandering dog at
// the centre.
class FollowersTest : public game_testing::HuntSceneFixture {
protected:
    // The chapter is loaded in the constructor, so the test bodies and the helpers of the derived
    // fixtures find /Player and /Dog in place from their first line.
    FollowersTest() { startChapter(1); }

    engine::Transform& player() { return object("/Player").transform(); }

    // Both clips loop, so a clip that was started still counts as playing many frames later and
    // the checks need not hit its one second of length.
    static Animation& idleAndWalking(engine::GameObject& object) {
        auto& animation = object.addComponent<Animation>();
        for (const char* clip : {"Idle", "Walking"})
            animation.addClip({clip, 1.0f, engine::WrapMode::Loop, {}});
        return animation;
    }
};

TEST_F(FollowersTest, AWanderingHunterKeepsItsPathUntilItArrivesOrLosesIt) {
    NavMeshAgent& agent = object("/Dog").get<NavMeshAgent>();
    step(2);
    ASSERT_TRUE(agent.hasPath());
    const glm::vec3 goal = agent.destination();
    // The distance is taken from where the dog stands after two frames, not from where the point
    // was drawn, so this is a loose upper bound and not the exact reach of a draw.
    EXPECT_LE(glm::distance(goal, object("/Dog").transform().position()),
              2.0f * game::randommove::kWanderRadius);
    // The loop ends early when the dog arrives. The path can also end inside step(), so it is
    // looked at again before the goal is compared: the goal has to hold just as long as the path
    // does.
    for (int frame = 0; frame < 120 && agent.hasPath(); ++frame) {
        step();
        if (agent.hasPath()) {
            ASSERT_EQ(agent.destination(), goal) << "a new point drawn at frame " << frame;
        }
    }
    // Dropping the path by hand covers the case of losing it, and works the same whether the loop
    // above ran out or ended on arrival.
    agent.resetPath();
    step(2);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NE(agent.destination(), goal) << "a lost path is followed by a fresh point";
}

// One row of the baby's table: the state before a single frame, then what that frame must leave
// behind.
struct FollowCase {
    const char* name;
    bool run;
    // Metres between the baby and the player along x. The rows sit on both sides of the edges:
    // walking stops at 2.9 and follows at 3.0, running hurries at 9.9 and ignores the player at
    // 10.0.
    float distance;
    // Set by hand before the frame, so a row can tell an agent that was switched from one that was
    // left as it was.
    bool agentOnBefore;
    bool agentOnAfter;
    float speed;         // the agent's speed after the frame; 0.5 is the speed it had
    const char* clip;    // playing after the frame, or nullptr for none
    bool headsForPlayer; // the agent's destination is the player
};

class BabyFollowTest : public FollowersTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(BabyFollowTest, FollowsByTheTable) {
    const FollowCase& c = GetParam();
    engine::GameObject& baby = scene().createObject("Baby");
    baby.transform().setPosition({20.0f, 0.0f, 30.0f});
    auto& agent = baby.addComponent<NavMeshAgent>();
    // A marker speed that differs from the walking 2.0 and the running 3.0: finding it again after
    // the frame means the script did not touch the speed.
    agent.setSpeed(0.5f);
    Animation& animation = idleAndWalking(baby);
    // A clip that started by itself would spoil the row that expects none to be playing.
    animation.setPlayAutomatically(false);
    agent.setEnabled(c.agentOnBefore);
    auto& follow = baby.addComponent<game::childFollowScript2>();
    follow.run = c.run;
    // The baby stands at x = 20, so a distance of 2.9 puts the player at x = 17.1 and 25 puts it
    // at x = -5, still on the floor.
    player().setPosition({20.0f - c.distance, 0.0f, 30.0f});
    step();
    // The test assigns none of these three handles; the script has to find the player and its own
    // components by the end of its first frame.
    ASSERT_EQ(follow.thePlayer.get(), &object("/Player"));
    ASSERT_EQ(follow.navMeshAgent.get(), &agent);
    ASSERT_EQ(follow.anim.get(), &animation);
    EXPECT_EQ(agent.enabled(), c.agentOnAfter);
    EXPECT_FLOAT_EQ(agent.speed(), c.speed);
    // Both clips are checked, so a frame that starts one without stopping the other fails. The
    // test of c.clip comes first because a std::string must not be built from a null pointer.
    for (const char* clip : {"Idle", "Walking"})
        EXPECT_EQ(animation.isPlaying(clip), c.clip && std::string(c.clip) == clip) << clip;
    // Within 0.3 m counts as heading for the player. The nearest player in the table is 2 m away,
    // so an agent still aimed at the baby's own place cannot pass as heading for it.
    if (c.headsForPlayer)
        EXPECT_LT(glm::distance(agent.destination(), player().position()), 0.3f);
    else
        EXPECT_GT(glm::distance(agent.destination(), player().position()), 0.3f);
}

// The last two rows differ just in the agent's state beforehand: a running baby that is close
// plays Idle but leaves its agent alone, so one that was on keeps its destination and one that was
// off stays off.
INSTANTIATE_TEST_SUITE_P(
    Walking_AndRunning, BabyFollowTest,
    ::testing::Values(
        FollowCase{"WalkingStopsClose", false, 2.9f, true, false, 0.5f, "Idle", false},
        FollowCase{"WalkingFollowsAtThree", false, 3.0f, false, true, 2.0f, "Walking", true},
        FollowCase{"WalkingFollowsFarAway", false, 25.0f, false, true, 2.0f, "Walking", true},
        FollowCase{"RunningIgnoresAPlayerTenAway", true, 10.0f, false, false, 0.5f, nullptr, false},
        FollowCase{"RunningHurriesBelowTen", true, 9.9f, false, true, 3.0f, "Walking", true},
        FollowCase{"RunningCloseKeepsHeadingOn", true, 2.0f, true, true, 0.5f, "Idle", true},
        FollowCase{"RunningCloseWithItsAgentOff", true, 2.0f, false, false, 0.5f, "Idle", false}),
    [](const auto& info) { return std::string(info.param.name); });

class CompanionTest : public FollowersTest {
protected:
    // The companion at the origin facing +z, its model a child of it; the player 20 m ahead.
    game::NPCPlayer_Follower& companion() {
        // Unlike the baby's, the companion's handles are assigned by the test. The clips sit on
        // the child model and the script on the parent, so movement is read from the follower and
        // animation from model_.
        engine::GameObject& boy = scene().createObject("Boy");
        engine::GameObject& model = scene().createObject("Model", &boy.transform());
        idleAndWalking(model).setPlayAutomatically(false);
        auto& follower = boy.addComponent<game::NPCPlayer_Follower>();
        follower.thePlayer = &object("/Player");
        follower.theNPC = &model;
        model_ = &model.get<Animation>();
        player().setPosition({0.0f, 0.0f, 20.0f});
        return follower;
    }
    void wallAt(float z) {
        engine::GameObject& wall = scene().createObject("Wall");
        // The box is 0.2 m thick, so the face toward the companion lies 0.1 m before z: a wall at
        // 25 is met at 24.9.
        wall.transform().setPosition({0.0f, 1.0f, z});
        wall.addComponent<engine::BoxCollider>().setSize({6.0f, 3.0f, 0.2f});
    }
    // Null until companion() has run, so each test calls that first.
    Animation* model_ = nullptr;
};

TEST_F(CompanionTest, WalksTowardThePlayerByAFixedStepPerFrameWhileThereIsRoomAhead) {
    auto& follower = companion();
    // The wall stands behind the player at z = 20 and gives the ray something to measure. The
    // distance expected below reaches to the wall, so the player does not stop the ray.
    wallAt(25.0f);
    step(10);
    EXPECT_FLOAT_EQ(follower.followSpeed, game::NPCPlayer_Follower::kWalkStep);
    // The ray was cast before the frame's step.
    const float castFrom = follower.transform().position().z - game::NPCPlayer_Follower::kWalkStep;
    // After ten frames the companion stands ten steps along but the last ray left from nine, so
    // the expected value is 24.9 minus nine steps.
    EXPECT_NEAR(follower.targetDitance, 25.0f - 0.1f - castFrom, 0.01f);
    EXPECT_NEAR(follower.transform().position().z, 10 * game::NPCPlayer_Follower::kWalkStep, 1e-4f);
    EXPECT_TRUE(model_->isPlaying("Walking"));

    // The step is per frame: frames twice as short walk twice as far in the same time.
    const float before = follower.transform().position().z;
    // Twenty half frames last as long as ten whole ones. A walk scaled by time would cover ten
    // steps here, and the check asks for twenty.
    for (int frame = 0; frame < 20; ++frame)
        engine_->step(kFrame / 2.0f);
    EXPECT_NEAR(follower.transform().position().z - before, 20 * game::NPCPlayer_Follower::kWalkStep, 1e-4f);
}

TEST_F(CompanionTest, APlayerOnAnotherFloorDrawsItAcrossItsOwnFloor) {
    auto& follower = companion();
    wallAt(25.0f);
    player().setPosition({0.0f, 4.0f, 20.0f});
    step(10);
    // Ten full steps along z show that the height is left out of the direction. Aimed straight at
    // a player 20 m ahead and 4 m up, each step would lose about 2% of its forward part to
    // climbing.
    EXPECT_NEAR(follower.transform().position().z, 10 * game::NPCPlayer_Follower::kWalkStep, 1e-4f);
    EXPECT_FLOAT_EQ(follower.transform().position().y, 0.0f);
}

TEST_F(CompanionTest, AWallCloseAheadStopsItThoughThePlayerIsFar) {
    auto& follower = companion();
    // The near face is 1.8 m away, which is under the allowed distance, while the player is 20 m
    // off. The measured room ahead decides, not the distance to the player.
    wallAt(1.9f);
    step(5);
    EXPECT_FLOAT_EQ(follower.followSpeed, 0.0f);
    EXPECT_LT(follower.targetDitance, follower.alloowedDist);
    EXPECT_FLOAT_EQ(follower.transform().position().z, 0.0f);
    EXPECT_TRUE(model_->isPlaying("Idle"));
}

TEST_F(CompanionTest, TurnsToThePlayerKeepingOnlyItsYaw) {
    auto& follower = companion();
    player().setPosition({20.0f, 5.0f, 0.0f});
    // Just the final heading is checked, so the frames are many enough for a gradual turn to
    // settle.
    step(120);
    // Facing east, level, though the player stands 5 m higher.
    const glm::vec3 forward = follower.transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    // Looking straight at a player 20 m away and 5 m up would give a y of about 0.24 here.
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    // A roll about the forward axis would leave both checks above unchanged; the up vector shows
    // it.
    EXPECT_NEAR(glm::length(follower.transform().up() - glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
}

TEST_F(FollowersTest, TheTouchDragTurnsTheBodyAndTiltsTheCameraBySensitivity) {
    engine::GameObject& field = scene().createObject("Touch");
    auto& touch = field.addComponent<engine::TouchDragField>();
    engine::GameObject& body = scene().createObject("Body");
    engine::GameObject& pivot = scene().createObject("Pivot", &body.transform());
    auto& controller = body.addComponent<engine::FirstPersonController>();
    controller.cameraPivot = &pivot.transform();
    // The two axes have different factors, so swapping them shows: 40 px across must give 20
    // degrees, where the other factor would give 10.
    controller.lookSensitivity = {0.5f, 0.25f};
    body.addComponent<game::MyScript>().touchField = &touch;
    step();

    touch.addDrag(40.0f, 20.0f);
    step();
    EXPECT_NEAR(body.transform().eulerAngles().y, 20.0f, 1e-3f) << "40 px right at 0.5 degrees a pixel";
    EXPECT_NEAR(controller.pitch(), -5.0f, 1e-3f) << "20 px up at 0.25 degrees a pixel looks up";

    // Untouched, the field reports nothing and the view holds.
    step(3);
    // A drag counted again in each frame would have turned the body to 80 degrees by now.
    EXPECT_NEAR(body.transform().eulerAngles().y, 20.0f, 1e-3f);
    EXPECT_NEAR(controller.pitch(), -5.0f, 1e-3f);
}

} // namespace
