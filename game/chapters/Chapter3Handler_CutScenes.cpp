/*
 * Plays chapter 3's cut-scenes, one for each stage counted by nxtObjCnter. Fade_INOUT raises one
 * fade flag, and three seconds later Fade_OUT raises the other, chooses the camera, starts the
 * stage's scene and moves the counter on. playCutScene switches cameras, monsters and sounds at
 * once, with the enemy variant as index into the per-variant lists, and leaves later effects to
 * scheduled calls. Those are due two or three seconds in, well before ObjectiveClear at eight.
 */
#include "chapters/Chapter3Handler.h"
#include "enemies/PatrolBehaviorNew.h"
#include "engine/anim/Animation.h"
#include "interaction/FadeManager.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

namespace game {

namespace {

constexpr std::size_t kStoreRoomDoor = 8;

constexpr float kFadeDelaySeconds = 3.0f;
constexpr float kCutSceneSeconds = 8.0f;
constexpr float kHintButtonDelaySeconds = 3.0f;
constexpr float kPendulumDelaySeconds = 2.0f;
constexpr float kGlassDelaySeconds = 2.0f;
constexpr float kBackwards = -1.0f;

} // namespace

// The stage is read in Fade_OUT, not here, so the value of nxtObjCnter three seconds from now
// decides which cut-scene plays.
void Chapter3Handler::Fade_INOUT() {
    FadeManager::fadeIn = 1;
    invoke(&Chapter3Handler::Fade_OUT, kFadeDelaySeconds);
}

// With a variant the scene has no monster for, no cut-scene runs and the chain stays where it is.
void Chapter3Handler::Fade_OUT() {
    if (!isVariantIndex(enemy.size())) return;
    FadeManager::fadeOut = 1;
    // From the barrel stage the player watches the barrel roll through the main camera.
    setMainCamera(nxtObjCnter == kBarrelStage);
    // Falls due long after the increment below, so ObjectiveClear runs when the counter has
    // already moved past the stage just played.
    invoke(&Chapter3Handler::ObjectiveClear, kCutSceneSeconds);
    // Has to come before the increment: the stage passed here, like the one in the camera test
    // above, is the one now starting.
    playCutScene(nxtObjCnter, std::size_t(variant()));
    ++nxtObjCnter;
}

void Chapter3Handler::playCutScene(int stage, std::size_t v) {
    switch (stage) {
    case kDogStage:
        playEffect(kDogGrowl);
        scene_elements::setActive(eventComonCam, true);
        if (rayCastObj)
            if (auto* door = scene_elements::element(rayCastObj->all_Doors, kStoreRoomDoor))
                door->setTag("Door1");
        break;
    case kSlickFloorStage:
        playEffect(kMonsterGroan);
        scene_elements::setActive(monstrSlipCam, v, true);
        scene_elements::playClip(monster(), "CommobAnim");
        invoke(&Chapter3Handler::EnablingHintButton, kHintButtonDelaySeconds);
        break;
    case kPendulumRigStage:
        scene_elements::setActive(pendulum, true);
        scene_elements::setActive(pendulumCam, true);
        DisableEnemy();
        invoke(&Chapter3Handler::SetUpendulum, kPendulumDelaySeconds);
        break;
    case kPendulumStage:
        scene_elements::setActive(pendulumCam, true);
        scene_elements::setActive(monster(), false);
        scene_elements::setActive(enemyPendHit, v, true);
        // PenduFall starts the swing at second 2, PenduHit follows at 3 and WoaSound at 4, all
        // before ObjectiveClear at 8.
        invoke(&Chapter3Handler::PenduFall, kPendulumDelaySeconds);
        break;
    case kGlassSmashStage:
        setHintButton(false);
        scene_elements::setActive(bGlassCam, true);
        DisableMonster();
        invoke(&Chapter3Handler::EstablishBrokenGlasses, kGlassDelaySeconds);
        break;
    case kGlassStage:
        DisableMonster();
        scene_elements::setActive(bGlassCam, true);
        scene_elements::setActive(enmyGlass, v, true);
        switchSound(monsFeetHitSond, true);
        switchSound(monsFeetAwSond, true);
        // Takes back the trigger that EstablishBrokenGlasses switched on together with the shards.
        scene_elements::setActive(glassTrigger, false);
        break;
    case kBarrelStage: {
        DisableMonster();
        engine::GameObject* atTheBarrel = scene_elements::element(monstAtBarel, v);
        scene_elements::setActive(atTheBarrel, true);
        switchSound(monsFeetRollSond, true);
        switchSound(monsFeetAwSond, true);
        // There may be no object for this variant, so the pointer is tested before its animation
        // is looked up. The negative speed then plays the running clip in reverse.
        if (atTheBarrel)
            if (auto* animation = atTheBarrel->getComponent<engine::Animation>())
                if (auto* running = animation->state("Zombie Running")) running->setSpeed(kBackwards);
        // The rolling lasts until OnclickBarrel_KICK disables this behaviour again and silences
        // the two foot sounds started above.
        scene_elements::setComponentEnabled<PatrolBehaviorNew>(barrelParent, true);
        PatrolBehaviorNew::rollerConter = 1;
        break;
    }
    case kFireStage:
        DisableMonster();
        scene_elements::setActive(monsCrying, v, true);
        scene_elements::setActive(monsCryingCam, true);
        playEffect(kMonsterSobbing);
        break;
    default:
        break;
    }
}

} // namespace game
