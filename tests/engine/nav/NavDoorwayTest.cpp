/*
 * Checks that a NavDoorway opens and closes the way between two rooms for path queries and for
 * walking agents. An animation clip turns the hinge, the doorway takes its open state from that,
 * and paths across change between Complete and Partial. The agent tests build on the same chain: a
 * hunter on its way notices the change and plans again without a new setDestination. One test
 * takes the hinge away and sets the state by hand.
 */
#include "engine/nav/NavDoorway.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "support/SceneFolderFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::NavPathStatus;

// Two rooms either side of a wall along x = 0, joined by a doorway at z = 0 whose door swings on a hinge
// by the clips the chapter's doors have.
class NavDoorwayTest : public testing_support::SceneFolderFixture {
protected:
    NavDoorwayTest() {
        // All three systems have to be in place before the scene loads: loading bakes the walkable
        // mesh, and the doors need animation to move.
        engine::physics::install(*engine_);
        engine::anim::install(*engine_);
        engine::nav::install(*engine_);
        useFolder(R"(["TwoRooms"])");
        copyScene("nav/scenes/TwoRooms.json");
        EXPECT_TRUE(engine_->scenes().loadSceneNow(0));
        door_ = engine_->scenes().findByPath("/Door")->getComponent<engine::NavDoorway>();
        hunter_ = engine_->scenes().findByPath("/Hunter")->getComponent<engine::NavMeshAgent>();
    }

    // Plays a clip on the hinge and runs a second and a half of frames, so the leaf has moved and
    // the doorway has followed before the caller checks anything.
    void swing(const char* clip) {
        ASSERT_TRUE(engine_->scenes().findByPath("/Door/Hinge")->get<engine::Animation>().play(clip));
        stepSeconds(1.5f);
    }

    // Only the status is of interest: a closed door still gives a path, one that ends early.
    NavPathStatus pathAcross() const {
        engine::NavMeshPath path;
        engine::NavMesh(*engine_).calculatePath(kWest, kEast, path);
        return path.status;
    }

    static constexpr glm::vec3 kWest{-5.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kEast{5.0f, 0.0f, 0.0f};
    engine::NavDoorway* door_ = nullptr;
    engine::NavMeshAgent* hunter_ = nullptr;
};

TEST_F(NavDoorwayTest, TheWayAcrossFollowsTheDoorsClips) {
    ASSERT_NE(door_, nullptr);
    EXPECT_FALSE(door_->isOpen());
    EXPECT_EQ(pathAcross(), NavPathStatus::Partial) << "closed at load";
    struct Swing {
        const char* clip;
        NavPathStatus across;
    };
    // The half-open leaf leaves a gap no agent fits through.
    for (const Swing& s :
         {Swing{"Open All", NavPathStatus::Complete}, Swing{"Close All", NavPathStatus::Partial},
          Swing{"Open All", NavPathStatus::Complete}, Swing{"Close All", NavPathStatus::Partial},
          Swing{"Open half Jdoor", NavPathStatus::Partial}}) {
        swing(s.clip);
        // Open means that an agent can pass, so a half-open leaf counts as not open.
        EXPECT_EQ(door_->isOpen(), s.across == NavPathStatus::Complete) << s.clip;
        EXPECT_EQ(pathAcross(), s.across) << s.clip;
    }
}

TEST_F(NavDoorwayTest, AHunterWalksThroughTheOpenDoorway) {
    swing("Open All");
    // setDestination also succeeds on a partial path, so the status on the next line is what
    // proves that the way is clear.
    ASSERT_TRUE(hunter_->setDestination(kEast));
    EXPECT_EQ(hunter_->pathStatus(), NavPathStatus::Complete);
    stepSeconds(10.0f);
    EXPECT_FALSE(hunter_->hasPath());
    EXPECT_NEAR(glm::distance(hunter_->transform().position(), kEast), 0.0f, 0.05f);
}

TEST_F(NavDoorwayTest, ClosingTheDoorStopsAHunterOnItsWay) {
    swing("Open All");
    ASSERT_TRUE(hunter_->setDestination(kEast));
    // The hunter keeps walking while the door swings shut, and it gets no new order afterwards.
    swing("Close All");
    stepSeconds(10.0f);
    EXPECT_FALSE(hunter_->hasPath());
    EXPECT_EQ(hunter_->pathStatus(), NavPathStatus::Partial);
    const glm::vec3 at = hunter_->transform().position();
    // The wall stands at x = 0 and the hunter comes from the west, so it must end between -1 and
    // 0: up against the door but not through it.
    EXPECT_LT(at.x, 0.0f) << "stopped on its own side of the door";
    EXPECT_GT(at.x, -1.0f) << "at the door";
}

TEST_F(NavDoorwayTest, OpeningTheDoorLetsAHunterWaitingOnAPartialPathGoOn) {
    ASSERT_TRUE(hunter_->setDestination(kEast));
    EXPECT_EQ(hunter_->pathStatus(), NavPathStatus::Partial);
    stepSeconds(1.0f);
    // No second setDestination follows: the hunter has to keep its wish for the far room and
    // replan by itself.
    swing("Open All");
    stepSeconds(10.0f);
    EXPECT_EQ(hunter_->pathStatus(), NavPathStatus::Complete);
    EXPECT_NEAR(glm::distance(hunter_->transform().position(), kEast), 0.0f, 0.05f);
}

TEST_F(NavDoorwayTest, WithoutAHingeTheGameSetsTheStateAndQueriesSeeItAtOnce) {
    // With no hinge to follow, the doorway keeps what setOpen gives it.
    door_->hinge = {};
    door_->setOpen(true);
    // No frame runs between the change and the query, so the new state must count at once.
    EXPECT_EQ(pathAcross(), NavPathStatus::Complete);
    door_->setOpen(false);
    EXPECT_EQ(pathAcross(), NavPathStatus::Partial);
    step();
    EXPECT_FALSE(door_->isOpen()) << "nothing else moves the state";

    // The door was left closed just above, so a complete path here comes from its being inactive.
    engine_->scenes().findByPath("/Door")->setActive(false);
    EXPECT_EQ(pathAcross(), NavPathStatus::Complete) << "a door taken away blocks nothing";
}

} // namespace
