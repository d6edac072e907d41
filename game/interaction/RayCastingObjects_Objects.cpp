/*
 * Handles the loose objects the player can pick up, hit or break, each from its own button and
 * with the look ray's hit as the target. A picked-up object rides with the camera for 0.2 seconds
 * and is then dropped; a hit first counts against chapter 2's jail door and later pushes bodies; a
 * break swaps the object for debris. Picking and breaking also feed the key chain, as they can set
 * the step that takeKey reads.
 */
#include "ads/Hints.h"
#include "enemies/DogAttack.h"
#include "enemies/EnmyRoomSilence.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/SceneManager.h"
#include "interaction/Captions.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

#include <string_view>

namespace game {
namespace {

using namespace scene_elements;

constexpr std::size_t kClueMark = 6;
constexpr std::size_t kHiddenKey = 7;
constexpr std::string_view kGoldenKeyName = "Key_Golden";
constexpr int kGoldenKeyStep = 9;
constexpr int kHiddenKeyStep = 3;
constexpr int kBreaksForClue = 3;
constexpr int kBreaksForHiddenKey = 4;
constexpr float kDropDelaySeconds = 0.2f;
constexpr float kGoldenKeySettleSeconds = 2.0f;
// The jail door of chapter 2 gives way at this hit; the counter then rests one above it, off.
constexpr int kJailDoorBreakingHit = 7;
constexpr int kJailDoorCountingOff = 8;
constexpr int kHitRayRange = 100;
constexpr int kNormalRayRange = 5;
constexpr float kLongRaySeconds = 0.7f;
constexpr float kHitForce = 1000.0f;

engine::Rigidbody* bodyOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::Rigidbody>() : nullptr;
}

void freeBody(engine::GameObject* object) {
    if (engine::Rigidbody* body = bodyOf(object)) body->setConstraints(engine::RigidbodyConstraints::None);
}

// The golden key is picked up like any object, but it only becomes a key once it has been carried.
void armGoldenKey(RayCastingObjects& hub, engine::GameObject& key) {
    // Unfrozen so that it can fall when ThrowObjects lets go at 0.2 seconds; RemovingRigidBody
    // freezes it again at 2.0, which leaves 1.8 seconds to come to rest.
    freeBody(&key);
    // At step 9 takeKey gives the key door 9, the baby room.
    RayCastingObjects::swichsCounter = kGoldenKeyStep;
    if (auto* hints = hub.scenes().find<Hints>()) {
        setActive(hints->hintBtn.get(), false);
        setActive(hints->hintParticleEffct.get(), false);
    }
    hub.invoke(&RayCastingObjects::RemovingRigidBody, kGoldenKeySettleSeconds);
    key.setTag("key1");
    playOnEffects(hub, hub.keyFallSound);
    Captions::show(hub.scenes(), "caption.key_fall");
}

// The hits on chapter 2's jail door only count until the one that breaks it loose.
void countJailDoorHit(RayCastingObjects& hub) {
    // Hits that make 1 to 6 end here. The one that makes 7 goes on, and the counter is then set to
    // 8, which sends later hits to the push in OnClickHittingOthers.
    if (++RayCastingObjects::jail2Enabled != kJailDoorBreakingHit) return;
    const float tries = DogAttack::tryLeftCounter;
    if (tries >= 1.0f && tries <= 3.0f) Hints::additer += 3;
    if (auto* hints = hub.scenes().find<Hints>()) setActive(hints->hintBtn.get(), true);
    if (engine::GameObject* key = RayCastingObjects::goInfoKey1.get()) hub.scenes().destroy(*key);
    RayCastingObjects::jail2Enabled = kJailDoorCountingOff;
    ++RayCastingObjects::discHandler;
    if (auto* room = hub.scenes().find<EnmyRoomSilence>()) freeBody(room->jail2Door.get());
    if (auto* hunter = hub.scenes().find<DogAttack>()) {
        if (tries == 2.0f)
            freeBody(element(hunter->replaceFindObjsChap2_2, 0));
        else if (tries == 1.0f)
            freeBody(element(hunter->replaceFindObjsChap2_3, 0));
    }
}

void putBrokenVersion(const RayCastingObjects& hub, const engine::GameObject& broken) {
    // A value of 1 takes debris element 1, any other value element 0. A list too short counts as a
    // missing template: the object still breaks, with a warning.
    const std::size_t index = RayCastingObjects::makeItFALSE == 1 ? 1 : 0;
    const auto& brokenTemplate = index < hub.distructibles.size() ? hub.distructibles[index] : nullptr;
    if (!brokenTemplate) {
        engine::Log::warning(hub.gameObject().path() + ": RayCastingObjects.distructibles: element " +
                             std::to_string(index) + " is missing, so " + broken.path() +
                             " leaves no debris");
        return;
    }
    const engine::Transform& pose = broken.transform();
    hub.scenes().instantiate(*brokenTemplate, pose.position(), pose.rotation());
}

// Chapter 1 hides its key in the storeroom's breakables: the third break shows a clue, the fourth the key.
void revealChapter1Finds(RayCastingObjects& hub) {
    if (RayCastingObjects::keyFondContr == kBreaksForClue)
        setActive(element(hub.all_ObjDevics, kClueMark), true);
    // The count has to be exactly 4 while stopKeyCounter is 1. Step 3 then makes takeKey hand out
    // door 4, the cellar stairs.
    if (RayCastingObjects::stopKeyCounter == 1 && RayCastingObjects::keyFondContr == kBreaksForHiddenKey) {
        playOnEffects(hub, hub.keyFallSound);
        Captions::show(hub.scenes(), "caption.key_fall");
        setActive(element(hub.all_ObjDevics, kHiddenKey), true);
        RayCastingObjects::swichsCounter = kHiddenKeyStep;
    }
}

} // namespace

void RayCastingObjects::OnclickPicknDrops() {
    engine::GameObject* picked = hit.gameObject.get();
    if (!picked) return;
    playOnEffects(*this, clickSound);
    setActive(hand2pikdrop.get(), false);
    picked->transform().setParent(maiCam.get());
    if (replacer)
        picked->transform().setPositionAndRotation(replacer->transform().position(),
                                                   replacer->transform().rotation());
    // Stored before armGoldenKey and the delayed calls, since ThrowObjects and RemovingRigidBody
    // find their object through goInfo.
    goInfo = picked;
    if (picked->name() == kGoldenKeyName) armGoldenKey(*this, *picked);
    invoke(&RayCastingObjects::ThrowObjects, kDropDelaySeconds);
}

// Acts on whatever was picked up last: a second pick-up within the delay leaves the first one held.
void RayCastingObjects::ThrowObjects() {
    playOnEffects(*this, clickSound);
    engine::GameObject* held = goInfo.get();
    if (!held) return;
    // Detached first, so the body falls in the world and not with the camera; with both drags at 0
    // its motion is not damped.
    held->transform().setParent(nullptr);
    if (engine::Rigidbody* body = bodyOf(held)) {
        body->setUseGravity(true);
        body->setAngularDrag(0.0f);
        body->setDrag(0.0f);
    }
}

void RayCastingObjects::RemovingRigidBody() {
    if (engine::Rigidbody* body = bodyOf(goInfo.get()))
        body->setConstraints(engine::RigidbodyConstraints::FreezeAll);
}

void RayCastingObjects::OnClickHittingOthers() {
    if (!hit.gameObject) return;
    discSwicher = 1;
    playOnEffects(*this, distrucSound);
    // At 7 or less the jail door has not broken yet, so the hit is counted and gives no push, the
    // breaking one included.
    if (jail2Enabled <= kJailDoorBreakingHit) {
        countJailDoorHit(*this);
        return;
    }
    rayRange = kHitRayRange;
    invoke(&RayCastingObjects::NormRangeTo5, kLongRaySeconds);
    setActive(hand4Others.get(), false);
    engine::Rigidbody* body = hit.rigidbody.get();
    if (!body) return;
    // The normal points out of the surface, so the minus sign pushes into it: a normal of (0, 0,
    // 1) gives a force of (0, 0, -1000).
    body->addForce(hit.normal * -kHitForce, engine::ForceMode::Force);
    if (Menu_S::level_Selectr == 2 && EnmyRoomSilence::enmyAwknConter == 1)
        if (auto* room = scenes().find<EnmyRoomSilence>()) room->EnemyAwaken();
}

void RayCastingObjects::NormRangeTo5() {
    rayRange = kNormalRayRange;
}

void RayCastingObjects::OnClickDistructibles() {
    engine::GameObject* broken = hit.gameObject.get();
    if (!broken) return;
    setActive(hand2Distruct.get(), false);
    ++keyFondContr;
    playOnEffects(*this, distrucSound);
    destroyedObj = broken;
    // The debris takes its pose from the object, so it must be placed before the object is
    // destroyed.
    putBrokenVersion(*this, *broken);
    scenes().destroy(*broken);
    if (Menu_S::level_Selectr == 1) revealChapter1Finds(*this);
}

} // namespace game
