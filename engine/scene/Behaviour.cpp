/*
 * Passes a behaviour's timed calls and routines to the current engine's scheduler, with the
 * behaviour as their owner, and keeps no pending work here.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Behaviour::invoke(std::string_view method, float seconds) {
    Engine::current().scheduler().invoke(*this, method, seconds);
}

void Behaviour::cancelInvoke(std::string_view method) { Engine::current().scheduler().cancel(*this, method); }

bool Behaviour::isInvoking(std::string_view method) const {
    return Engine::current().scheduler().isPending(*this, method);
}

// On an inactive object the routine is dropped with a warning; a disabled behaviour on an active
// object may still start one.
void Behaviour::startRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Log::warning("a routine cannot start on the inactive object " + gameObject().path());
        return;
    }
    Engine::current().scheduler().start(*this, std::move(routine));
}

void Behaviour::stopAllRoutines() { Engine::current().scheduler().stopRoutines(*this); }

} // namespace engine
