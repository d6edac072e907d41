/*
 * Connects a behaviour to the services of its world. Invokes and routines go to the scheduler with
 * the behaviour itself as first argument, so they can later be cancelled or queried per behaviour.
 * A method named by text is handed on as it is; one named by a member key is first looked up in
 * the class table.
 */
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/world/Engine.h"

namespace engine {

SceneManager& Behaviour::scenes() const { return world().scenes(); }
Scheduler& Behaviour::scheduler() const { return world().scheduler(); }
Time& Behaviour::time() const { return world().time(); }
Prefs& Behaviour::prefs() const { return world().prefs(); }

namespace {

// The registered method a member pointer names, in the behaviour's class or a base of it.
const MethodInfo* registeredMethod(const Behaviour& behaviour, const MemberKey& member) {
    const ClassInfo* info = behaviour.classInfo();
    const MethodInfo* method = info ? info->findMethod(member) : nullptr;
    HH_ASSERT(method, "a scheduled call names a method that the table of " +
                          (info ? info->name : std::string("an unregistered class")) + " does not list");
    // Can still be null if the assertion lets the program continue, so the callers test it before
    // use.
    return method;
}

} // namespace

void Behaviour::invoke(std::string_view method, float seconds) { scheduler().invoke(*this, method, seconds); }

void Behaviour::cancelInvoke(std::string_view method) { scheduler().cancel(*this, method); }

bool Behaviour::isInvoking(std::string_view method) const { return scheduler().isPending(*this, method); }

void Behaviour::invokeMember(const MemberKey& member, float seconds) {
    if (const MethodInfo* method = registeredMethod(*this, member))
        scheduler().invoke(*this, *method, seconds);
}

void Behaviour::cancelInvokeMember(const MemberKey& member) {
    if (const MethodInfo* method = registeredMethod(*this, member)) scheduler().cancel(*this, *method);
}

bool Behaviour::isInvokingMember(const MemberKey& member) const {
    const MethodInfo* method = registeredMethod(*this, member);
    // An unlisted method counts as not pending.
    return method && scheduler().isPending(*this, *method);
}

void Behaviour::startRoutine(Routine routine) {
    // Tests the object and not the behaviour's enabled flag; a refused routine is dropped, not
    // kept for when the object becomes active.
    if (!gameObject().activeInHierarchy()) {
        Log::warning("a routine cannot start on the inactive object " + gameObject().path());
        return;
    }
    scheduler().start(*this, std::move(routine));
}

void Behaviour::stopAllRoutines() { scheduler().stopRoutines(*this); }

} // namespace engine
