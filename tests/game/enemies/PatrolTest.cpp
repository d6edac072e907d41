// The patrol walkers: arrival and the wait at a point, the chapter-1 intro with its camera switches, the
// chapter-2 walk-in handing over to the hunt, the chapter-3 hold, the barrel's spin and the skip's stop.
#include "chapters/Chapter3Handler.h"
#include "enemies/Initial_Scene_Script.h"
#include "enemies/PatrolBehaviorNew.h"
#include "enemies/randommove.h"
#include "enemies/support/HuntSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/RayCastingObjects.h"
#include "menu/Menu_S.h"

#include <gmock/gmock.h>

namespace {

using game::Initial_Scene_Script;
using game::PatrolBehaviorNew;

class PatrolTest : public game_testing::HuntSceneFixture {
protected:
    PatrolTest() { load("Menu"); }

    // A walker at `start` with `count` points a metre apart along x, the first at `first`.
    template <class Walker> Walker& walker(glm::vec3 start, std::size_t count, glm::vec3 first = {0, 0, 0}) {
        engine::GameObject& object = scene().createObject("Walker");
        object.transform().setPosition(start);
        auto& walk = object.addComponent<Walker>();
        for (std::size_t i = 0; i < count; ++i) {
            engine::GameObject& point = scene().createObject("Point" + std::to_string(i));
            point.transform().setPosition(first + glm::vec3(float(i), 0.0f, 0.0f));
            walk.patrolPoints.emplace_back(point.transform());
        }
        return walk;
    }

    // Steps until the walker has left point `index` (its index is past it), at most a minute.
    template <class Walker> void walkPast(Walker& walk, int index) {
        for (int frame = 0; frame < 3600 && walk.patrolPointIndex <= index && walk.enabled(); ++frame)
            step();
    }

    // The intro's three cameras, all off but the first.
    std::vector<engine::Camera*> introCameras() {
        auto& events = scene().createObject("Events").addComponent<game::Events_Scripts>();
        std::vector<engine::Camera*> cameras;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& camera = scene().createObject("IntroCam" + std::to_string(i));
            cameras.push_back(&camera.addComponent<engine::Camera>());
            cameras.back()->setEnabled(i == 0);
            events.camSwicthes.emplace_back(camera);
        }
        return cameras;
    }

    engine::AudioSource& introSound() {
        auto& hub = scene().createObject("Hub").addComponent<game::RayCastingObjects>();
        auto& sound = scene().createObject("IntroSound").addComponent<engine::AudioSource>();
        hub.allMusicSources.emplace_back(sound);
        return sound;
    }
};

template <class Walker> class WalkerArrivalTest : public PatrolTest {};
using Walkers = ::testing::Types<PatrolBehaviorNew, Initial_Scene_Script>;
TYPED_TEST_SUITE(WalkerArrivalTest, Walkers);

TYPED_TEST(WalkerArrivalTest, AWalkerWithinHalfAMetreArrivesAtOnceAndTurnsToTheNextPointTheFrameAfter) {
    game::Menu_S::level_Selectr = 2;
    auto& walk = this->template walker<TypeParam>({0.0f, 0.0f, 0.45f}, 3);
    this->step();
    EXPECT_EQ(walk.patrolBehaviorState, TypeParam::PatrolBehaviorState::WaitingForNextMove);
    EXPECT_EQ(walk.patrolPointIndex, 0);
    EXPECT_FLOAT_EQ(walk.patrolWalkSpeed, 2.0f);
    this->step();
    EXPECT_EQ(walk.patrolBehaviorState, TypeParam::PatrolBehaviorState::MovingToNextPatrolPoint);
    EXPECT_EQ(walk.patrolPointIndex, 1);
}

TYPED_TEST(WalkerArrivalTest, AWalkerJustOutsideHalfAMetreStepsFirst) {
    game::Menu_S::level_Selectr = 2;
    auto& walk = this->template walker<TypeParam>({0.0f, 0.0f, 0.6f}, 3);
    this->step();
    EXPECT_EQ(walk.patrolBehaviorState, TypeParam::PatrolBehaviorState::MovingToNextPatrolPoint);
    EXPECT_NEAR(walk.transform().position().z, 0.6f - 2.0f / 60.0f, 1e-4f);
}

TEST_F(PatrolTest, TheBarrelWalkerLoopsItsPointsForEver) {
    auto& walk = walker<PatrolBehaviorNew>({0, 0, 0}, 3);
    std::vector<int> visited{walk.patrolPointIndex};
    for (int frame = 0; frame < 600; ++frame) {
        step();
        if (walk.patrolPointIndex != visited.back()) visited.push_back(walk.patrolPointIndex);
    }
    ASSERT_GE(visited.size(), 6u);
    EXPECT_THAT(std::vector<int>(visited.begin(), visited.begin() + 6),
                ::testing::ElementsAre(0, 1, 2, 0, 1, 2));
}

TEST_F(PatrolTest, TheBarrelSpinsNineDegreesEachFrameWhileTheRollerFlagIsOne) {
    auto& handler = scene().createObject("Chapter3").addComponent<game::Chapter3Handler>();
    engine::GameObject& barrel = scene().createObject("Barrel");
    handler.barrel = barrel;
    walker<PatrolBehaviorNew>({0, 0, 5}, 2);
    step();
    EXPECT_NEAR(barrel.transform().localEulerAngles().z, 0.0f, 1e-3f);
    PatrolBehaviorNew::rollerConter = 1;
    step(3);
    EXPECT_NEAR(barrel.transform().localEulerAngles().z, 27.0f, 1e-2f);
}

TEST_F(PatrolTest, TheTenPointIntroSwitchesCamerasLeavingPointsFourAndEightAndEndsLeavingNine) {
    game::Menu_S::level_Selectr = 1;
    std::vector<engine::Camera*> cameras = introCameras();
    engine::AudioSource& sound = introSound();
    auto& walk = walker<Initial_Scene_Script>({0, 0, 0}, 10);

    walkPast(walk, 3);
    EXPECT_TRUE(cameras[0]->enabled());
    walkPast(walk, 4);
    EXPECT_FALSE(cameras[0]->enabled());
    EXPECT_TRUE(cameras[1]->enabled());
    walkPast(walk, 7);
    EXPECT_TRUE(cameras[1]->enabled());
    walkPast(walk, 8);
    EXPECT_FALSE(cameras[1]->enabled());
    EXPECT_TRUE(cameras[2]->enabled());
    EXPECT_TRUE(walk.enabled());
    EXPECT_EQ(game::FadeManager::fadeIn, 0);

    walkPast(walk, 9);
    EXPECT_FALSE(walk.enabled());
    EXPECT_EQ(walk.patrolPointIndex, 10);
    EXPECT_FALSE(sound.enabled());
    EXPECT_EQ(game::FadeManager::fadeIn, 1);
}

// A walker keeps its facing from frame to frame only while nothing else has moved it: pushed aside, it turns
// to its point again and still gets there.
TEST_F(PatrolTest, AWalkerPushedAsideTurnsBackToItsPoint) {
    game::Menu_S::level_Selectr = 2;
    auto& walk = walker<PatrolBehaviorNew>({0.0f, 0.0f, -10.0f}, 1);
    step(5);
    engine::Transform& body = walk.transform();
    body.setPosition(body.position() + glm::vec3(3.0f, 0.0f, 0.0f));
    step();
    const glm::vec3 toPoint = glm::normalize(walk.GetCurrentDestination() - body.position());
    EXPECT_GT(glm::dot(body.forward(), toPoint), 0.9999f);
    for (int frame = 0; frame < 600 && walk.patrolBehaviorState !=
                                           PatrolBehaviorNew::PatrolBehaviorState::WaitingForNextMove;
         ++frame)
        step();
    EXPECT_LT(glm::length(body.position() - walk.GetCurrentDestination()), 0.5f);
}

TEST_F(PatrolTest, ASevenPointIntroEndsWithoutTheSecondCameraSwitch) {
    game::Menu_S::level_Selectr = 1;
    std::vector<engine::Camera*> cameras = introCameras();
    auto& walk = walker<Initial_Scene_Script>({0, 0, 0}, 7);
    walkPast(walk, 5);
    EXPECT_TRUE(cameras[1]->enabled());
    walkPast(walk, 6);
    // The end runs the skip, which leaves every intro camera off; the third was never switched on.
    EXPECT_FALSE(walk.enabled());
    EXPECT_FALSE(cameras[2]->enabled());
}

TEST_F(PatrolTest, InChapterThreeAWalkerWaitsAtItsFirstPointForGood) {
    game::Menu_S::level_Selectr = 2;
    game::RayCastingObjects::makeItFALSE = 1;
    auto& walk = walker<Initial_Scene_Script>({0, 0, 2}, 3);
    stepSeconds(5.0f);
    EXPECT_EQ(walk.patrolPointIndex, 0);
    EXPECT_EQ(walk.patrolBehaviorState, Initial_Scene_Script::PatrolBehaviorState::WaitingForNextMove);
    EXPECT_FLOAT_EQ(walk.timeToWaitBeforeNextMove, -1.0f);
}

// The walk-in's end raises the two catch flags and starts the hunter, whose own start puts them back.
TEST_F(PatrolTest, TheChapterTwoWalkInHandsTheHunterOverToTheHunt) {
    game::Menu_S::level_Selectr = 2;
    auto& walk = walker<Initial_Scene_Script>({0, 0, 0}, 3);
    engine::GameObject& hunter = walk.gameObject();
    auto& capsule = hunter.addComponent<engine::CapsuleCollider>();
    auto& agent = hunter.addComponent<engine::NavMeshAgent>();
    auto& wandering = hunter.addComponent<game::randommove>();
    auto& hunt = hunter.addComponent<game::DogAttack>();
    for (engine::Component* off :
         std::initializer_list<engine::Component*>{&capsule, &agent, &wandering, &hunt})
        off->setEnabled(false);
    engine::GameObject& hunterCam = scene().createObject("HunterCam");
    hunt.dogAttackCam = hunterCam;
    game::DogAttack::tryLeftCounter = 1.0f;

    walkPast(walk, 1);
    for (int frame = 0; frame < 600 && walk.enabled(); ++frame)
        step();
    EXPECT_FALSE(walk.enabled());
    EXPECT_FALSE(hunterCam.activeSelf());
    for (engine::Component* on :
         std::initializer_list<engine::Component*>{&capsule, &agent, &wandering, &hunt})
        EXPECT_TRUE(on->enabled());
    EXPECT_EQ(game::DogAttack::coughtAfterKeyFond, 1);
    step();
    EXPECT_EQ(game::DogAttack::coughtAfterKeyFond, 0);
    EXPECT_EQ(game::DogAttack::coughtAftComing, 0);
    EXPECT_FLOAT_EQ(game::DogAttack::tryLeftCounter, 4.0f);
}

// The skip stops chapter 1's intro walk, so the walker does not end the intro a second time at its last
// point; chapter 2's walk-in is not an intro and walks on.
TEST_F(PatrolTest, TheSkipStopsTheIntroWalkInChapterOneOnly) {
    game::Menu_S::level_Selectr = 1;
    auto& intro = walker<Initial_Scene_Script>({0, 0, 0}, 3);
    walkPast(intro, 0);
    intro.StopIntroWalk();
    stepSeconds(5.0f);
    EXPECT_EQ(intro.patrolPointIndex, 1);
    EXPECT_EQ(game::FadeManager::fadeIn, 0);

    game::Menu_S::level_Selectr = 2;
    auto& walkIn = walker<Initial_Scene_Script>({0, 0, 10}, 3, {0, 0, 10});
    walkIn.StopIntroWalk();
    EXPECT_TRUE(walkIn.enabled());
}

} // namespace
