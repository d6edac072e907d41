#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/world/Engine.h"

namespace engine {

SceneManager& Behaviour::scenes() const { return world().scenes(); }
Scheduler& Behaviour::scheduler() const { return world().scheduler(); }
Time& Behaviour::time() const { return world().time(); }
Prefs& Behaviour::prefs() const { return world().prefs(); }

void Behaviour::invoke(std::string_view method, float seconds) { scheduler().invoke(*this, method, seconds); }

void Behaviour::cancelInvoke(std::string_view method) { scheduler().cancel(*this, method); }

bool Behaviour::isInvoking(std::string_view method) const { return scheduler().isPending(*this, method); }

void Behaviour::startRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Log::warning("a routine cannot start on the inactive object " + gameObject().path());
        return;
    }
    scheduler().start(*this, std::move(routine));
}

void Behaviour::stopAllRoutines() { scheduler().stopRoutines(*this); }

} // namespace engine
