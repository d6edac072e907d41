// The sleeping-enemy room: what wakes the sleeper, the cut-scene to the punch, the reset after a capture and
// the end of the baby-seen cut-scene.
#include "enemies/DogAttack.h"
#include "enemies/support/EnemyRoomFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "interaction/Events_Scripts.h"
#include "menu/Levels.h"

namespace {

using game::EnmyRoomSilence;
using game::RayCastingObjects;

class SleepingEnemyRoomTest : public game_testing::EnemyRoomFixture {
protected:
    // The player this far from the chair, on the line the sleeper faces.
    void playerFromSleeper(float distance) {
        object("/Player").transform().setPosition(kChairAt - glm::vec3(0.0f, 0.0f, distance));
    }
    bool awake() { return EnmyRoomSilence::close2EnmyDist == -1 && RayCastingObjects::discHandler == 15; }
};

TEST_F(SleepingEnemyRoomTest, TheSceneStartShowsOnlyTheChosenSleeperAndSetsTheRoomAsleep) {
    EnmyRoomSilence::enmyAwknConter = 1;
    startRoom(3);
    for (int v = 0; v <= 3; ++v)
        EXPECT_EQ(object("/Sleeper" + std::to_string(v)).activeSelf(), v == 3) << v;
    EXPECT_EQ(EnmyRoomSilence::close2EnmyDist, 2);
    EXPECT_EQ(EnmyRoomSilence::enmy4SilncRomDist, 2);
    EXPECT_EQ(EnmyRoomSilence::enmyStopDist, 1);
    EXPECT_EQ(EnmyRoomSilence::enmyAwknConter, 0);
    EXPECT_EQ(room().this_Player.get(), &object("/Player").transform());
}

// Two units before the first capture, one after it: the distances are whole units compared as floats.
TEST_F(SleepingEnemyRoomTest, TheSleeperWakesByClosenessAtTwoThenAtOneAfterACapture) {
    startRoom(1);
    playerFromSleeper(2.05f);
    step(3);
    EXPECT_EQ(EnmyRoomSilence::close2EnmyDist, 2);
    playerFromSleeper(2.0f);
    step();
    EXPECT_TRUE(awake());
    EXPECT_FALSE(object("/Disc0").activeSelf());
    EXPECT_FALSE(object("/HintTarget21").activeSelf());

    room().EnmyReplacementChap2();
    EXPECT_EQ(EnmyRoomSilence::close2EnmyDist, 1);
    RayCastingObjects::discHandler = 11;
    playerFromSleeper(1.5f);
    step(3);
    EXPECT_EQ(RayCastingObjects::discHandler, 11) << "1.5 units from the sleeper after a capture";
    playerFromSleeper(1.0f);
    step();
    EXPECT_TRUE(awake());
}

TEST_F(SleepingEnemyRoomTest, AHitWakesTheSleeperOnlyWhileThePlayerIsInsideTheRoom) {
    startRoom(1);
    hitSomething();
    step();
    EXPECT_FALSE(awake()) << "a hit outside the room";
    enterRoom();
    EXPECT_EQ(EnmyRoomSilence::enmyAwknConter, 1);
    EXPECT_EQ(game::DogAttack::coughtAfterKeyFond, 1);
    EXPECT_TRUE(sourceOn(8));
    EXPECT_FALSE(sourceOn(5));
    leaveRoom();
    EXPECT_EQ(EnmyRoomSilence::enmyAwknConter, 0);
    EXPECT_FALSE(sourceOn(8));
    EXPECT_TRUE(sourceOn(5));
    hitSomething();
    EXPECT_NE(RayCastingObjects::discHandler, 15) << "a hit after leaving the room";
    enterRoom();
    hitSomething();
    EXPECT_EQ(RayCastingObjects::discHandler, 15);
}

// From the wake to the punch each step is a scheduled call on game time; the run heads for the wake camera
// on the player, and only the variant with its own clips stands up and runs with them.
TEST_F(SleepingEnemyRoomTest, TheCutSceneRunsFromTheWakeToThePunchOnGameTime) {
    for (int variant : {1, 2, 3}) {
        startRoom(variant);
        const std::string sleeper = "/Sleeper" + std::to_string(variant);
        enterRoom();
        playerFromSleeper(6.0f);
        room().EnemyAwaken();
        stepSeconds(0.95f);
        EXPECT_TRUE(sourceOn(8)) << variant;
        stepSeconds(0.1f);
        EXPECT_FALSE(sourceOn(8)) << variant;
        EXPECT_FALSE(cameraOn("/Main Camera")) << variant;
        EXPECT_TRUE(cameraOn("/Player/WakeCam")) << variant;
        EXPECT_TRUE(sourceOn(9)) << variant;
        EXPECT_EQ(EnmyRoomSilence::slerpCounter, 1) << variant;
        stepSeconds(1.0f);
        EXPECT_EQ(playing(sleeper, "Crouch Turn To Stand"), variant == 2) << variant;
        stepSeconds(1.9f);
        EXPECT_EQ(EnmyRoomSilence::run2Player, 0) << variant;
        const glm::vec3 seated = object(sleeper).transform().position();
        stepSeconds(0.1f);
        EXPECT_EQ(EnmyRoomSilence::slerpCounter, 0) << variant;
        EXPECT_EQ(EnmyRoomSilence::run2Player, 1) << variant;
        EXPECT_TRUE(sourceOn(3)) << variant;
        EXPECT_EQ(playing(sleeper, "Zombie Running"), variant == 2) << variant;
        // Six units at three a second, punched at two.
        stepSeconds(1.0f);
        EXPECT_EQ(EnmyRoomSilence::enmyStopDist, 1) << variant;
        EXPECT_GT(glm::distance(object(sleeper).transform().position(), seated), 2.5f) << variant;
        stepSeconds(0.5f);
        EXPECT_EQ(EnmyRoomSilence::enmyStopDist, 0) << variant;
        EXPECT_EQ(EnmyRoomSilence::enmy4SilncRomDist, -1) << variant;
        EXPECT_TRUE(playing(sleeper, "Zombie Punching")) << variant;
        EXPECT_FALSE(sourceOn(3)) << variant;
        EXPECT_FALSE(cameraOn("/Player/WakeCam")) << variant;
        EXPECT_TRUE(cameraOn("/Device9")) << variant;
        const glm::vec3 punchedAt = object(sleeper).transform().position();
        stepSeconds(1.1f);
        EXPECT_EQ(object(sleeper).transform().position(), punchedAt) << "it stands while it punches";
        EXPECT_TRUE(sourceOn(4)) << "the punch sound " << variant;
    }
}

TEST_F(SleepingEnemyRoomTest, WhileGameTimeStandsStillTheRunnerStandsAndTheStepsWait) {
    startRoom(2);
    playerFromSleeper(6.0f);
    room().EnemyAwaken();
    stepSeconds(4.1f);
    ASSERT_EQ(EnmyRoomSilence::run2Player, 1);
    const glm::vec3 at = object("/Sleeper2").transform().position();
    engine_->time().setTimeScale(0.0f);
    stepSeconds(3.0f);
    EXPECT_EQ(object("/Sleeper2").transform().position(), at);
    EXPECT_EQ(EnmyRoomSilence::enmyStopDist, 1);
}

TEST_F(SleepingEnemyRoomTest, TheCaptureReseatsTheSleeperAndResetsTheRoomForTheNextTry) {
    startRoom(2);
    playerFromSleeper(6.0f);
    room().EnemyAwaken();
    stepSeconds(5.5f);
    object("/JailDoor").setActive(false);
    RayCastingObjects::jail2Enabled = 8;
    RayCastingObjects::swichsCounter = 9;
    room().EnmyReplacementChap2();
    EXPECT_EQ(object("/Sleeper2").transform().position(), kChairAt);
    EXPECT_TRUE(playing("/Sleeper2", "SittingSleep"));
    EXPECT_TRUE(object("/JailDoor").activeSelf());
    EXPECT_TRUE(object("/HintTarget21").activeSelf());
    EXPECT_EQ(object("/Door12").tag(), "Door1");
    EXPECT_EQ(RayCastingObjects::swichsCounter, 8);
    EXPECT_EQ(RayCastingObjects::jail2Enabled, 0);
    EXPECT_EQ(RayCastingObjects::door_Controller, -1);
    EXPECT_EQ(RayCastingObjects::discSwicher, 1);
    EXPECT_EQ(EnmyRoomSilence::run2Player, 0);
    EXPECT_EQ(EnmyRoomSilence::enmyStopDist, 1);
    EXPECT_EQ(EnmyRoomSilence::enmy4SilncRomDist, 2);
}

// The glide schedules the end every frame; the first run ends the glide and the later ones repeat its steps.
TEST_F(SleepingEnemyRoomTest, TheBabySeenGlideEndsWithEverySleeperGoneAndTheBabyFollowing) {
    startRoom(2);
    object("/Device10").get<engine::Camera>().setEnabled(true);
    const glm::vec3 from = object("/Device10").transform().position();
    RayCastingObjects::babyLerpCamContr = 1;
    stepSeconds(4.9f);
    EXPECT_LT(glm::distance(object("/Device10").transform().position(), glm::vec3(10, 1, 10)),
              glm::distance(from, glm::vec3(10, 1, 10)));
    EXPECT_FALSE(object("/Baby").get<engine::NavMeshAgent>().enabled());
    stepSeconds(0.2f);
    EXPECT_EQ(RayCastingObjects::babyLerpCamContr, 0);
    for (int v = 0; v <= 3; ++v)
        EXPECT_FALSE(object("/Sleeper" + std::to_string(v)).activeSelf()) << v;
    EXPECT_TRUE(cameraOn("/Main Camera"));
    EXPECT_FALSE(cameraOn("/Device10"));
    EXPECT_TRUE(object("/Extra device 1").activeSelf()) << "the coming figure of variant 2";
    EXPECT_TRUE(object("/Disc0").activeSelf());
    EXPECT_TRUE(object("/Panel5").activeSelf());
    EXPECT_FALSE(sourceOn(10));
    EXPECT_TRUE(object("/Baby").get<engine::NavMeshAgent>().enabled());
    EXPECT_EQ(game::DogAttack::coughtAfterKeyFond, 1);
}

// Left at 1 by a chapter quit inside the room, the flag would let the next chapter's first hit wake a
// sleeper who is not there; every chapter's set-up clears it.
TEST_F(SleepingEnemyRoomTest, EveryChapterSetUpClearsTheInsideTheRoomFlag) {
    for (int chapter : {1, 2}) {
        startRoom(1, chapter);
        EnmyRoomSilence::enmyAwknConter = 1;
        scene().createObject("Set-up").addComponent<game::Levels>();
        step();
        EXPECT_EQ(EnmyRoomSilence::enmyAwknConter, 0) << "chapter " << chapter;
    }
}

} // namespace
