/*
 * Carries out the traps of chapter 3: the pendulum, the broken glass, the barrel and the fires.
 * Some methods are delayed steps scheduled by the cut-scenes, and others answer the player's
 * clicks. Each trap plays its effect and then opens the way on by retagging doors and objects or
 * by scheduling the call that clears the objective. The hint counter, the fire counter and the
 * barrel's patrol state are shared with other code, so the order of these steps matters.
 */
#include "ads/Hints.h"
#include "chapters/Chapter3Handler.h"
#include "enemies/PatrolBehaviorNew.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

namespace game {

namespace {

constexpr std::size_t kSpareCrate = 3;
constexpr std::size_t kPantryDoor = 11;
constexpr std::size_t kBottleCrate = 20;
constexpr std::size_t kFuelCan = 19;

constexpr int kLastFireDone = 19;
constexpr int kHintAfterThePendulum = 11;
constexpr int kHintBeforeTheGlass = 10;

constexpr float kPenduHitDelaySeconds = 1.0f;
constexpr float kWoahDelaySeconds = 1.0f;
constexpr float kBarrelClearDelaySeconds = 6.0f;

// Targets come from list lookups that can yield null, so a scene without the object just goes
// untagged.
void tag(engine::GameObject* object, std::string_view name) {
    if (object) object->setTag(name);
}

} // namespace

void Chapter3Handler::SetUpendulum() {
    playEffect(kRopeCreak);
    scene_elements::playClip(pendulum.get(), "Setting Up Pendulum");
    setHintButton(false);
}

void Chapter3Handler::PenduFall() {
    playEffect(kRopeCreak);
    scene_elements::playClip(pendulum.get(), "Pendulum 1");
    // The hit is timed by this delay alone and not by the clip, so a change to the swing's length
    // needs a matching change here.
    invoke(&Chapter3Handler::PenduHit, kPenduHitDelaySeconds);
}

// The struck monster opens the way on: the pantry door, the bottle crate and the spare crate.
void Chapter3Handler::PenduHit() {
    playEffect(kHeavyImpact);
    // Checked against the very list that is indexed next. Without a matching figure only the clip
    // is left out, and the groan and the tags still follow.
    if (isVariantIndex(enemyPendHit.size()))
        scene_elements::playClip(scene_elements::element(enemyPendHit, std::size_t(variant())), "CommobAnim");
    invoke(&Chapter3Handler::WoaSound, kWoahDelaySeconds);
    if (rayCastObj) {
        tag(scene_elements::element(rayCastObj->all_Doors, kPantryDoor), "Door1");
        tag(scene_elements::element(rayCastObj->all_ObjDevics, kBottleCrate), "key1");
    }
    tag(scene_elements::element(pickups, kSpareCrate), "key1");
}

void Chapter3Handler::WoaSound() {
    // Also scheduled by the barrel kick, hence the exact test: only a counter standing at 11 goes
    // back to 10, and other values stay as they are.
    if (Hints::hintConter3 == kHintAfterThePendulum) Hints::hintConter3 = kHintBeforeTheGlass;
    playEffect(kMonsterGroan);
}

void Chapter3Handler::EstablishBrokenGlasses() {
    for (const auto& shard : brokenGlasses) {
        if (!shard) continue;
        shard->setActive(true);
        // A shard without a rigid body is still shown but does not fall.
        if (auto* body = shard->getComponent<engine::Rigidbody>()) body->setUseGravity(true);
    }
    playEffect(kGlassCrash);
    scene_elements::setActive(glassTrigger, true);
}

void Chapter3Handler::BarrelParentTrue() {
    // Fade_OUT moves the counter past this stage as the barrel cut-scene starts, so the barrel has
    // to be shown before that.
    if (nxtObjCnter == kBarrelStage) scene_elements::setActive(barrelParent, true);
}

void Chapter3Handler::OnclickBarrel_KICK() {
    scene_elements::setActive(barrelTriger, false);
    if (rayCastObj) tag(scene_elements::element(rayCastObj->all_ObjDevics, kFuelCan), "key1");
    playEffect(kHeavyImpact);
    switchSound(monsFeetRollSond, false);
    switchSound(monsFeetAwSond, false);
    ++Hints::hintConter3;
    // Ends the patrol that the barrel cut-scene enabled. The barrel itself stays visible for six
    // more seconds, until Disable_BarrelParent hides it.
    scene_elements::setComponentEnabled<PatrolBehaviorNew>(barrelParent, false);
    if (isVariantIndex(enemy.size())) {
        engine::GameObject* atTheBarrel = scene_elements::element(monstAtBarel, std::size_t(variant()));
        scene_elements::playClip(atTheBarrel, "CommobAnim");
        if (atTheBarrel && monster()) monster()->transform().setPosition(atTheBarrel->transform().position());
    }
    invoke(&Chapter3Handler::WoaSound, kWoahDelaySeconds);
    invoke(&Chapter3Handler::ObjectiveClearL5, kBarrelClearDelaySeconds);
    invoke(&Chapter3Handler::Disable_BarrelParent, kBarrelClearDelaySeconds);
}

void Chapter3Handler::Disable_BarrelParent() {
    PatrolBehaviorNew::rollerConter = 1;
    scene_elements::setActive(barrelParent, false);
    ++discounterc3;
}

// Each fire lights the next of all_ObjDevics 15 to 18; the fourth ends the stage as a drop would.
void Chapter3Handler::Onclick_Fires() {
    playEffect(kFireWhoosh);
    scene_elements::switchSource(rayCastObj.get(), kFireCrackle, true);
    // A negative counter would turn into a huge index when cast, so it is kept away from the list.
    if (rayCastObj && paritclConter >= 0)
        scene_elements::setActive(rayCastObj->all_ObjDevics, std::size_t(paritclConter), true);
    // Counts even when there was nothing to light, so the stage can still end. From 15, the
    // presses light elements 15, 16, 17 and 18, and the fourth leaves the counter at 19, which
    // passes the test below.
    ++paritclConter;
    ++Hints::hintConter3;
    showHintButton();
    if (paritclConter != kLastFireDone) return;
    DROP_Objects();
    switchSound(monsAngryAudSrce, false);
    scene_elements::setActive(monster(), false);
    scene_elements::switchSource(rayCastObj.get(), kAmbience, false);
    scene_elements::switchSource(rayCastObj.get(), kBackgroundMusic, false);
}

} // namespace game
