/*
 * Measures the distance to the player each frame and lets `run` choose between two ways of
 * following. Both steer the navigation agent and pick the clip, but they differ close to the
 * player, where walking switches the agent off, and far away, where running does nothing new. At
 * 12 m, for example, a walker still sets out while a runner returns early.
 */
#include "enemies/childFollowScript2.h"

#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/world/SceneManager.h"

namespace game {
namespace {

constexpr const char* kPlayerTag = "Player";

} // namespace

static const engine::ClassTable<childFollowScript2> childFollowTable("childFollowScript2", [](auto& t) {
    t.field("thePlayer", &childFollowScript2::thePlayer);
    t.field("theNPC", &childFollowScript2::theNPC);
    t.field("navMeshAgent", &childFollowScript2::navMeshAgent);
    t.field("anim", &childFollowScript2::anim);
    t.field("run", &childFollowScript2::run);
    // The baby cut-scene switches the following on.
    t.property("enabled", &engine::Component::enabled, &engine::Component::setEnabled);
});

void childFollowScript2::Start() {
    thePlayer = scenes().findWithTag(kPlayerTag);
    anim = gameObject().getComponent<engine::Animation>();
    navMeshAgent = gameObject().getComponent<engine::NavMeshAgent>();
}

void childFollowScript2::Update() {
    // The player object may be swapped (a reload, a cut-scene body), so it is looked up afresh.
    thePlayer = scenes().findWithTag(kPlayerTag);
    const engine::GameObject* player = thePlayer.get();
    if (!player) return;
    const glm::vec3 target = player->transform().position();
    const float distance = glm::distance(transform().position(), target);
    if (run)
        runAfter(target, distance);
    else
        walkAfter(target, distance);
}

void childFollowScript2::walkAfter(glm::vec3 player, float distance) {
    engine::NavMeshAgent* agent = navMeshAgent.get();
    if (distance < kStopDistance) {
        // Switching the agent off stops the walk at once; the branch below has to switch it on
        // again when the player moves away.
        if (agent) agent->setEnabled(false);
        crossFade("Idle");
        return;
    }
    // This comes before `followAt` because a switched-off agent takes no destination.
    if (agent) agent->setEnabled(true);
    followAt(player, kWalkSpeed);
    crossFade("Walking");
}

// Close by, the running follower keeps heading for the player with its agent as it was: a switched-off
// agent takes no destination.
void childFollowScript2::runAfter(glm::vec3 player, float distance) {
    // Returning here leaves the agent and the clip untouched, so a runner keeps the last
    // destination it was given.
    if (distance >= kRunReach) return;
    engine::NavMeshAgent* agent = navMeshAgent.get();
    if (distance < kStopDistance) {
        if (agent) agent->setDestination(player);
        crossFade("Idle");
        return;
    }
    // The agent may still be off from `walkAfter` if `run` was set while the follower stood near
    // the player.
    if (agent) agent->setEnabled(true);
    followAt(player, kRunSpeed);
    crossFade("Walking");
}

void childFollowScript2::followAt(glm::vec3 player, float speed) {
    engine::NavMeshAgent* agent = navMeshAgent.get();
    // Without an agent only the steering is skipped; the callers still change the clip.
    if (!agent) return;
    agent->setDestination(player);
    agent->setSpeed(speed);
}

void childFollowScript2::crossFade(const char* clip) {
    if (engine::Animation* player = anim.get()) player->crossFade(clip);
}

} // namespace game
