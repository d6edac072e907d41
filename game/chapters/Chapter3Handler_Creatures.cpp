/*
 * Switches the dog and the monster between roaming and standing still, and controls the monster's
 * rage. A creature roams while its DogAttack, randommove and NavMeshAgent components are enabled.
 * EnableMonster starts the walk, delays the attack and, at certain stages, also enrages the
 * monster and moves the chain on; BeingNormal ends that rage later.
 */
#include "chapters/Chapter3Handler.h"
#include "enemies/DogAttack.h"
#include "enemies/randommove.h"
#include "engine/nav/NavMeshAgent.h"
#include "interaction/SceneElements.h"

namespace game {

namespace {

constexpr std::size_t kRope = 0;
constexpr float kRunningSpeed = 3.0f;
constexpr float kWalkingSpeed = 1.0f;
constexpr float kAttackDelaySeconds = 6.0f;
constexpr float kEnragedSeconds = 15.0f;

// The hunter, the wanderer and the navigation of a creature, switched together.
void setRoaming(engine::GameObject* creature, bool on) {
    scene_elements::setComponentEnabled<DogAttack>(creature, on);
    scene_elements::setComponentEnabled<randommove>(creature, on);
    scene_elements::setComponentEnabled<engine::NavMeshAgent>(creature, on);
}

void setSpeed(engine::GameObject* creature, float speed) {
    if (!creature) return;
    if (auto* agent = creature->getComponent<engine::NavMeshAgent>()) agent->setSpeed(speed);
}

} // namespace

void Chapter3Handler::DisableEnemy() {
    setRoaming(dog.get(), false);
    scene_elements::playClip(dog.get(), "CommobAnim");
}

void Chapter3Handler::EnableEnemy() {
    setRoaming(dog.get(), true);
    scene_elements::playClip(dog.get(), "walk");
}

void Chapter3Handler::DisableMonster() {
    engine::GameObject* creature = monster();
    // Stages 10 and 12 take the monster out of view as well; at other stages this method only
    // stops it and plays the idle clip.
    if (nxtObjCnter == kGlassStage || nxtObjCnter == kBarrelStage) scene_elements::setActive(creature, false);
    setRoaming(creature, false);
    scene_elements::playClip(creature, "Idle");
}

// The monster may strike only once it has been walking for a while, whatever it is doing by then.
// The stages whose clear screen sends the monster after the player.
bool Chapter3Handler::enragesTheMonster(int stage) {
    return stage == kAfterSlipStage || stage == kAfterPendulumStage || stage == kAfterGlassStage ||
           stage == kKickStage;
}

// Movement starts at once, while DogAttack waits six seconds for EnabelAttack. At stage 2, 8, 11
// or 13 the monster also runs at speed 3, the rope is tagged for pick-up and the stage goes up by
// one, for example from 2 to 3.
void Chapter3Handler::EnableMonster() {
    invoke(&Chapter3Handler::EnabelAttack, kAttackDelaySeconds);
    engine::GameObject* creature = monster();
    scene_elements::setActive(creature, true);
    scene_elements::playClip(creature, "walk");
    scene_elements::setComponentEnabled<randommove>(creature, true);
    scene_elements::setComponentEnabled<engine::NavMeshAgent>(creature, true);
    if (!enragesTheMonster(nxtObjCnter)) return;
    // Comes after the walk clip so that the running clip replaces it.
    enrageMonster();
    if (auto* rope = scene_elements::element(pickups, kRope)) rope->setTag("key1");
    invoke(&Chapter3Handler::BeingNormal, kEnragedSeconds);
    // Stays behind the stage test above. The new values 3, 9, 12 and 14 are not enraging stages,
    // so a repeated call does not advance the chain again.
    ++nxtObjCnter;
}

void Chapter3Handler::enrageMonster() {
    engine::GameObject* creature = monster();
    switchSound(monsAngryAudSrce, true);
    scene_elements::playClip(creature, "Zombie Running");
    setSpeed(creature, kRunningSpeed);
}

void Chapter3Handler::EnabelAttack() {
    scene_elements::setComponentEnabled<DogAttack>(monster(), true);
}

void Chapter3Handler::BeingNormal() {
    engine::GameObject* creature = monster();
    scene_elements::playClip(creature, "walk");
    switchSound(monsAngryAudSrce, false);
    setSpeed(creature, kWalkingSpeed);
}

} // namespace game
