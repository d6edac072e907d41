/*
 * Sends the agent off once in Start, then polls it in Update until it no longer has a path, which
 * is taken as arrival. walking_ links the two: it is set only if the destination was accepted, and
 * cleared on arrival so the message is logged once.
 */
#include "WalkTo.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void WalkTo::Start() {
    engine::NavMeshAgent* agent = gameObject().getComponent<engine::NavMeshAgent>();
    const engine::Transform* goal = target.get();
    if (!agent || !goal) {
        engine::Log::warning("WalkTo on " + gameObject().path() + " needs a NavMeshAgent and a target");
        return;
    }
    // The goal's position is read once here; a target that moves later is not followed.
    walking_ = agent->setDestination(goal->position());
    if (!walking_)
        engine::Log::warning("WalkTo on " + gameObject().path() + ": no path to " + goal->gameObject().path());
}

void WalkTo::Update() {
    if (!walking_) return;
    const engine::NavMeshAgent* agent = gameObject().getComponent<engine::NavMeshAgent>();
    // An inactive agent is waited for, so its lack of a path is not mistaken for arrival.
    if (!agent || !agent->isActiveAndEnabled() || agent->hasPath()) return;
    walking_ = false;
    arrived = true;
    // The target may have been destroyed during the walk, hence the fallback text.
    const engine::Transform* goal = target.get();
    engine::Log::info(gameObject().name() + " reached " + (goal ? goal->gameObject().name() : "its target"));
}

namespace {
const engine::ClassTable<WalkTo> walkToTable("WalkTo", [](auto& t) {
    t.field("target", &WalkTo::target);
    t.field("arrived", &WalkTo::arrived);
});
} // namespace
