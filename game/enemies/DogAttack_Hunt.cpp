/*
 * Runs the hunt frame by frame, choosing by distance between chasing, catching, holding and
 * roaming. Two measures are in play: the one from playerForDist to animalForDist decides whether
 * the hunt is on, and the one from _me to the player decides between a chase and a catch. A catch
 * hands over to Attack and disarms itself through attackDist. Roaming restores the agent and the
 * wandering that holding switches off.
 */
#include "enemies/DogAttack.h"
#include "enemies/randommove.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

namespace game {

using namespace scene_elements;

namespace {

float distance(const engine::Handle<engine::Transform>& a, const engine::Handle<engine::Transform>& b) {
    return glm::distance(a->position(), b->position());
}

} // namespace

// Chase and catch come first and hold and roam measure again after them, so that a catch's changes to the
// hunter are followed by the hold of the same frame.
void DogAttack::Update() {
    hideItemsNearDog();
    findPlayer();
    if (!player || !animalForDist || !_me) return;
    if (inRange()) {
        if (distance(_me, player) > attackDist)
            chase();
        else
            catchPlayer();
    }
    // Strictly less here, but less or equal in inRange: with ActivationDistance 3 and a distance
    // of exactly 3, a chasing hunter moves and is frozen, yet its agent and wandering stay as they
    // were.
    if (activationDistance() < float(ActivationDistance)) hold();
    if (inRange())
        freezeBody();
    else
        roam();
}

void DogAttack::hideItemsNearDog() {
    if (!dog) return;
    const glm::vec3 dogAt = dog->transform().position();
    for (const auto& item : itemIgnored)
        if (item) item->setActive(glm::distance(item->transform().position(), dogAt) > itemIgnrDist);
}

void DogAttack::findPlayer() {
    engine::GameObject* found = scenes().find("Player");
    player = found ? &found->transform() : nullptr;
    // Set together with player, so the null check in Update also covers the handle that
    // activationDistance dereferences.
    playerForDist = player;
}

float DogAttack::activationDistance() const {
    return distance(playerForDist, animalForDist);
}

bool DogAttack::inRange() const {
    // An ActivationDistance of -1 turns the hunt off: no distance is that small, so Update goes to
    // roam.
    return activationDistance() <= float(ActivationDistance);
}

// Direct moves at the chase speed: the navigation agent is held by the hold step.
void DogAttack::chase() {
    huntState_ = HuntState::Chasing;
    if (engine::Rigidbody* rigidbody = body()) {
        rigidbody->setUseGravity(true);
        rigidbody->setConstraints(engine::RigidbodyConstraints::None);
    }
    engine::Transform& hunter = transform();
    // The turn comes first because forward() gives the direction of the step.
    hunter.lookAt(player->position());
    hunter.setPosition(hunter.position() + hunter.forward() * time().deltaTime() * kChaseSpeed);
    if (doggy == 1) playOnModel("run");
}

void DogAttack::catchPlayer() {
    huntState_ = HuntState::Caught;
    if (doggy == 1) playOnModel("walk");
    // No distance is at or below -1, so the catch cannot fire again on later frames until
    // putBackAfterCapture restores the reach.
    attackDist = -1.0f;
    Attack();
    if (engine::NavMeshAgent* navigation = agent()) navigation->setSpeed(0.0f);
    if (randommove* wandering = wanderer()) wandering->setEnabled(false);
    freezeBody();
}

void DogAttack::hold() {
    if (engine::NavMeshAgent* navigation = agent()) {
        // On a catch outside chapter 3, Attack has already lowered this count. Either form of hold
        // is undone by roam, which sets the speed and enables the agent.
        if (tryLeftCounter >= kTriesForAgentOff)
            navigation->setEnabled(false);
        else
            navigation->setSpeed(0.0f);
    }
    if (randommove* wandering = wanderer()) wandering->setEnabled(false);
    freezeBody();
}

void DogAttack::freezeBody() {
    if (engine::Rigidbody* rigidbody = body())
        rigidbody->setConstraints(engine::RigidbodyConstraints::FreezeAll);
}

void DogAttack::roam() {
    huntState_ = HuntState::Roaming;
    if (randommove* wandering = wanderer()) wandering->setEnabled(true);
    if (engine::NavMeshAgent* navigation = agent()) {
        navigation->setSpeed(kRoamSpeed);
        navigation->setEnabled(true);
    }
    if (doggy == 1) playOnModel("walk");
    // Ends the punch clip that enemyAttack may have started.
    if (doggy == 0)
        if (auto* animation = component<engine::Animation>(model)) animation->stop("Zombie Punching");
    if (Menu_S::level_Selectr == 1) playOnModel("walk");
}

} // namespace game
