// Chapter 3's cut-scenes, its dog and monster, and the traps the player sets for the monster.
#include "ProgressKeys.h"
#include "ads/Hints.h"
#include "chapters/support/Chapter3Fixture.h"
#include "enemies/DogAttack.h"
#include "enemies/PatrolBehaviorNew.h"
#include "enemies/randommove.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "interaction/FadeManager.h"
#include "interaction/RayCastingObjects.h"

namespace {

using game::Chapter3Handler;
using game::Hints;

class Chapter3SetPiecesTest : public game_testing::Chapter3Fixture {
protected:
    void SetUp() override { startChapter(); }
    // Calls the end of the fade directly, so the cut-scene begins and the stage advances at once,
    // without the 3 s wait that a drop has. The matching clear stays scheduled.
    void cutSceneAt(int stage) {
        Chapter3Handler::nxtObjCnter = stage;
        handler().Fade_OUT();
    }
    engine::GameObject& device(std::size_t index) { return *handler().rayCastObj->all_ObjDevics[index]; }
    // Index 2 is the monster variant these tests run with, as in the other per-variant arrays
    // below.
    bool anyCutSceneCameraOn() {
        for (const auto& camera : {handler().eventComonCam, handler().pendulumCam, handler().bGlassCam,
                                   handler().monsCryingCam, handler().monstrSlipCam[2]})
            if (camera->activeSelf()) return true;
        return false;
    }
};

TEST_F(Chapter3SetPiecesTest, AStageWithoutACutSceneStillFadesHidesThePlayerCameraAndAdvances) {
    // The remaining stages, 0, 1, 6, 7, 9, 10, 12 and 14, are the ones with a cut-scene of their
    // own.
    for (int stage : {2, 3, 4, 5, 8, 11, 13, 15}) {
        SCOPED_TRACE(stage);
        game::FadeManager::fadeOut = 0;
        mainCamera().setActive(true);
        cutSceneAt(stage);
        EXPECT_EQ(game::FadeManager::fadeOut, 1);
        EXPECT_FALSE(mainCamera().activeSelf());
        EXPECT_TRUE(handler().isInvoking(&Chapter3Handler::ObjectiveClear));
        EXPECT_FALSE(anyCutSceneCameraOn());
        EXPECT_EQ(Chapter3Handler::nxtObjCnter, stage + 1);
        // A clear still pending from this stage would make the isInvoking check pass for the next
        // one even if nothing had been scheduled.
        handler().cancelInvoke(&Chapter3Handler::ObjectiveClear);
    }
}

TEST_F(Chapter3SetPiecesTest, OnlyTheBarrelsCutSceneKeepsThePlayerCamera) {
    // No frame is stepped in this loop, so the scheduled clears don't run and each pass sees just
    // what the fade's end did.
    for (int stage = 0; stage <= 15; ++stage) {
        SCOPED_TRACE(stage);
        mainCamera().setActive(true);
        cutSceneAt(stage);
        EXPECT_EQ(mainCamera().activeSelf(), stage == 12);
    }
}

TEST_F(Chapter3SetPiecesTest,
       TheMonsterIsEnragedAndTheStageAdvancesOnlyAfterTheSlipThePendulumTheGlassAndTheKick) {
    for (int stage = 0; stage <= 15; ++stage) {
        SCOPED_TRACE(stage);
        // Stages 2, 8 and 11 follow cut-scenes 1, 7 and 10, and 13 follows the barrel's. The
        // monster's rage is what moves the chain past them, for example from 2 to 3.
        const bool enraged = stage == 2 || stage == 8 || stage == 11 || stage == 13;
        // Tag, speed, animation and sound are put back on each pass, since the rage of an earlier
        // stage would otherwise still show at a calm one.
        handler().pickups[0]->setTag("Untagged");
        monster().get<engine::NavMeshAgent>().setSpeed(1.0f);
        monster().get<engine::Animation>().stop();
        handler().monsAngryAudSrce->setEnabled(false);
        Chapter3Handler::nxtObjCnter = stage;
        handler().EnableMonster();
        EXPECT_TRUE(monster().activeSelf());
        EXPECT_TRUE(monsterWanders());
        EXPECT_EQ(Chapter3Handler::nxtObjCnter, enraged ? stage + 1 : stage);
        EXPECT_EQ(monsterSpeed(), enraged ? 3.0f : 1.0f);
        EXPECT_EQ(playing(monster(), "Zombie Running"), enraged);
        EXPECT_EQ(handler().monsAngryAudSrce->enabled(), enraged);
        EXPECT_EQ(handler().pickups[0]->tag(), enraged ? "key1" : "Untagged");
    }
}

TEST_F(Chapter3SetPiecesTest, AnEnragedMonsterWalksAgainFifteenSecondsLaterWhateverHappenedMeanwhile) {
    Chapter3Handler::nxtObjCnter = 2;
    handler().EnableMonster();
    stepSeconds(5.0f);
    // Stopping the monster must not cancel the pending calm-down. 5 s and 9.9 s make 14.9 s, still
    // enraged; 0.2 s more makes 15.1 s and the walk is back.
    handler().DisableMonster();
    stepSeconds(9.9f);
    EXPECT_EQ(monsterSpeed(), 3.0f);
    EXPECT_TRUE(handler().monsAngryAudSrce->enabled());
    stepSeconds(0.2f);
    EXPECT_EQ(monsterSpeed(), 1.0f);
    EXPECT_FALSE(handler().monsAngryAudSrce->enabled());
    EXPECT_TRUE(playing(monster(), "walk"));
}

TEST_F(Chapter3SetPiecesTest, TheMonsterAttacksSixSecondsAfterItIsSentWalkingEvenIfStoppedMeanwhile) {
    // Stage 7 sends the monster walking without rage, so the attack delay is tested alone. The
    // checks fall at 5.9 s and 6.1 s, on either side of the 6 s.
    Chapter3Handler::nxtObjCnter = 7;
    handler().EnableMonster();
    stepSeconds(3.0f);
    handler().DisableMonster();
    EXPECT_FALSE(monsterWanders());
    EXPECT_TRUE(playing(monster(), "Idle"));
    stepSeconds(2.9f);
    EXPECT_FALSE(monsterAttacks());
    stepSeconds(0.2f);
    EXPECT_TRUE(monsterAttacks());
}

TEST_F(Chapter3SetPiecesTest, AVariantTheSceneHasNoMonsterForStopsTheChain) {
    prefs().setInt(game::keys::kEnemySelection, 3);
    // Selection 3 needs enemy[3], and three elements end at index 2. The fade-in still runs, but
    // the stage stays at 0 and no clear follows even after 11.15 s.
    handler().enemy.resize(3);
    handler().DROP_Objects();
    stepSeconds(3.05f + 8.1f);
    EXPECT_EQ(Chapter3Handler::nxtObjCnter, 0);
    EXPECT_EQ(game::FadeManager::fadeOut, 0);
    EXPECT_FALSE(handler().eventComonCam->activeSelf());
    EXPECT_FALSE(clearScreen->activeSelf());
}

// At stages 10 and 12 separate figures from enmyGlass and monstAtBarel take the monster's place.
// The pendulum's cut-scene hides it too, but by a step of its own, as DisableMonster leaves it
// visible at 7.
TEST_F(Chapter3SetPiecesTest, TheMonsterIsHiddenWhenStoppedOnlyAtTheGlassAndTheBarrel) {
    for (int stage = 0; stage <= 15; ++stage) {
        SCOPED_TRACE(stage);
        monster().setActive(true);
        Chapter3Handler::nxtObjCnter = stage;
        handler().DisableMonster();
        EXPECT_EQ(monster().activeSelf(), stage != 10 && stage != 12);
        EXPECT_FALSE(monsterAttacks());
    }
}

TEST_F(Chapter3SetPiecesTest, TheDogIsCalmedAndSentRoamingAgain) {
    handler().DisableEnemy();
    EXPECT_FALSE(dog().get<game::DogAttack>().enabled());
    EXPECT_FALSE(dog().get<game::randommove>().enabled());
    EXPECT_TRUE(playing(dog(), "CommobAnim"));
    handler().EnableEnemy();
    EXPECT_TRUE(dog().get<game::DogAttack>().enabled());
    EXPECT_TRUE(dog().get<game::randommove>().enabled());
    EXPECT_TRUE(playing(dog(), "walk"));
}

TEST_F(Chapter3SetPiecesTest, ThePendulumSwingsIntoTheMonsterAndOpensTheWayOn) {
    // The pendulum takes two cut-scenes: stage 6 shows it and sets it up, stage 7 swings it into
    // the monster. Each animation starts about 2 s into its cut-scene.
    cutSceneAt(6);
    EXPECT_TRUE(handler().pendulum->activeSelf());
    stepSeconds(2.05f);
    EXPECT_TRUE(playing(*handler().pendulum, "Setting Up Pendulum"));
    cutSceneAt(7);
    EXPECT_FALSE(monster().activeSelf());
    EXPECT_TRUE(handler().enemyPendHit[2]->activeSelf());
    stepSeconds(2.05f);
    EXPECT_TRUE(playing(*handler().pendulum, "Pendulum 1"));
    // The spare crate is armed 3 s into the swing, together with door 11 and device 20, so at 2.05
    // s it must still be untagged.
    EXPECT_EQ(handler().pickups[3]->tag(), "Untagged");
    stepSeconds(1.0f);
    EXPECT_EQ(handler().rayCastObj->all_Doors[11]->tag(), "Door1");
    EXPECT_EQ(device(20).tag(), "key1");
    EXPECT_EQ(handler().pickups[3]->tag(), "key1");
}

TEST_F(Chapter3SetPiecesTest, TheGroanAfterThePendulumTakesTheHintBackOneStepOnlyFromEleven) {
    // The swing's drop brings the hint to 11 and the groan returns it to 10. The other pairs show
    // that a hint at 10 is not lowered again and one at 12 is left alone.
    const std::vector<std::pair<int, int>> hints = {{11, 10}, {10, 10}, {12, 12}};
    for (auto [before, after] : hints) {
        Hints::hintConter3 = before;
        handler().WoaSound();
        EXPECT_EQ(Hints::hintConter3, after) << before;
    }
}

TEST_F(Chapter3SetPiecesTest, TheGlassFallsTwoSecondsIntoItsCutSceneAndArmsTheSlab) {
    cutSceneAt(9);
    EXPECT_TRUE(handler().bGlassCam->activeSelf());
    // The trigger is off while the glass is still up, comes on with the fall and goes off again
    // when the slab's cut-scene uses it.
    EXPECT_FALSE(handler().glassTrigger->activeSelf());
    stepSeconds(2.05f);
    for (const auto& shard : handler().brokenGlasses) {
        EXPECT_TRUE(shard->activeSelf());
        EXPECT_TRUE(shard->get<engine::Rigidbody>().useGravity());
    }
    EXPECT_TRUE(handler().glassTrigger->activeSelf());
    cutSceneAt(10);
    EXPECT_FALSE(handler().glassTrigger->activeSelf());
    EXPECT_TRUE(handler().enmyGlass[2]->activeSelf());
    EXPECT_TRUE(handler().monsFeetHitSond->enabled());
}

TEST_F(Chapter3SetPiecesTest, TheBarrelRollsAtTheMonsterAndTheKickStopsItAndClearsTheStage) {
    cutSceneAt(12);
    engine::GameObject& atTheBarrel = *handler().monstAtBarel[2];
    EXPECT_TRUE(atTheBarrel.activeSelf());
    EXPECT_EQ(atTheBarrel.get<engine::Animation>().state("Zombie Running")->speed(), -1.0f);
    EXPECT_TRUE(handler().barrelParent->get<game::PatrolBehaviorNew>().enabled());
    EXPECT_EQ(game::PatrolBehaviorNew::rollerConter, 1);
    EXPECT_TRUE(handler().monsFeetRollSond->enabled());
    EXPECT_TRUE(handler().monsFeetAwSond->enabled());

    // In play the carrier comes out after a Resume; this test jumps straight to stage 12, so
    // carrier and trigger are switched on by hand.
    handler().barrelParent->setActive(true);
    handler().barrelTriger->setActive(true);
    // A place of its own, so that the monster can match it after the kick just by having been
    // moved there.
    atTheBarrel.transform().setPosition({13.0f, 0.0f, 2.5f});
    handler().OnclickBarrel_KICK();
    EXPECT_FALSE(handler().barrelTriger->activeSelf());
    EXPECT_EQ(device(19).tag(), "key1");
    EXPECT_FALSE(handler().monsFeetRollSond->enabled());
    EXPECT_FALSE(handler().barrelParent->get<game::PatrolBehaviorNew>().enabled());
    EXPECT_EQ(monster().transform().position(), atTheBarrel.transform().position());
    stepSeconds(6.05f);
    EXPECT_TRUE(clearScreen->activeSelf());
    EXPECT_FALSE(handler().barrelParent->activeSelf());
    // The clear assigns 13 and doesn't count down: the marker has not been through the chain here,
    // yet it ends at the same value as in a full run, where it falls from 14.
    EXPECT_EQ(Chapter3Handler::paritclConter, 13);
    EXPECT_TRUE(atTheBarrel.activeSelf());
}

TEST_F(Chapter3SetPiecesTest, TheBarrelCarrierComesOutThreeSecondsAfterTheResumeThatReachesTheBarrelStage) {
    // At 11 the resume's own EnableMonster moves the stage on to 12 first.
    for (int stage : {10, 11}) {
        // Hidden again on each pass, so a carrier shown earlier can't pass for one brought out by
        // this Resume. At 10 the stage does not move, so the carrier stays away.
        handler().barrelParent->setActive(false);
        Chapter3Handler::nxtObjCnter = stage;
        handler().Resume();
        stepSeconds(3.05f);
        EXPECT_EQ(handler().barrelParent->activeSelf(), stage == 11) << stage;
    }
}

TEST_F(Chapter3SetPiecesTest, EachFireLightsTheNextFireAndTheFourthEndsTheStage) {
    Chapter3Handler::nxtObjCnter = 14;
    // The marker rises by one per fire, in line with the device indices: 15, 16 and 17 here, then
    // 18 for the fourth.
    Chapter3Handler::paritclConter = 15;
    monster().setActive(true);
    for (std::size_t fire = 15; fire <= 17; ++fire) {
        handler().Onclick_Fires();
        EXPECT_TRUE(device(fire).activeSelf()) << fire;
        EXPECT_FALSE(device(fire + 1).activeSelf()) << fire;
    }
    EXPECT_TRUE(source(11).enabled());
    EXPECT_EQ(game::FadeManager::fadeIn, 0);
    // Switched on by hand so that the fourth fire has something to silence.
    source(1).setEnabled(true);
    source(5).setEnabled(true);
    handler().Onclick_Fires();
    EXPECT_TRUE(device(18).activeSelf());
    // The fourth fire starts the fade by itself, without a press of the drop button; cut-scene 14
    // follows 3 s later.
    EXPECT_EQ(game::FadeManager::fadeIn, 1);
    EXPECT_FALSE(monster().activeSelf());
    EXPECT_FALSE(source(1).enabled());
    EXPECT_FALSE(source(5).enabled());
    stepSeconds(3.05f);
    EXPECT_TRUE(handler().monsCrying[2]->activeSelf());
    EXPECT_TRUE(handler().monsCryingCam->activeSelf());
    EXPECT_EQ(Chapter3Handler::nxtObjCnter, 15);
}

} // namespace
