/*
 * Runs the frame. Time advances first, then behaviours, scheduled calls and systems take their
 * turns, and destroys and scene loads come last, when no pass of the frame is walking the
 * behaviour list. The remaining methods pass scene and behaviour events on to the list, the
 * scheduler or the systems.
 */
#include "engine/world/Engine.h"

#include "engine/store/Prefs.h"
#include "world/BehaviourList.h"

namespace engine {
namespace {

// A slow frame (a load, a breakpoint) must not make the physics run hundreds of steps to catch up.
constexpr int kMaxFixedStepsPerFrame = 8;

} // namespace

Engine::Engine()
    : behaviours_(std::make_unique<BehaviourList>()), scheduler_(time_),
      prefs_(std::make_unique<Prefs>(Prefs::inMemory())), scenes_(*this) {}

Engine::~Engine() {
    // Unloading calls back into the systems and the scheduler, so it runs while they still exist.
    scenes_.unloadAll();
    scheduler_.clear();
}

void Engine::setPrefs(Prefs prefs) { prefs_ = std::make_unique<Prefs>(std::move(prefs)); }

void Engine::step(float unscaledSeconds) {
    time_.beginFrame(unscaledSeconds);

    for (const auto& hook : frameStartHooks_) hook();
    behaviours_->startPending();
    runFixedSteps();
    // Behaviours added during the fixed steps get their Start here, before their first Update.
    behaviours_->startPending();
    behaviours_->forEachStarted(Behaviour::kUpdate, [](Behaviour& b) { b.Update(); });
    // Placed before LateUpdate, which therefore sees what the scheduled calls changed.
    scheduler_.runDue(time_.time());
    for (auto& entry : systems_) entry.system->afterUpdate(time_.deltaTime());
    behaviours_->forEachStarted(Behaviour::kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
    for (auto& entry : systems_) entry.system->afterLateUpdate(time_.deltaTime());

    scenes_.endOfFrame(time_.time());
    // After endOfFrame, so the holes left by its destroys and loads go in the same frame.
    behaviours_->compact();
    if (prefs_->hasPendingWrites()) prefs_->flush();
}

void Engine::runFixedSteps() {
    for (int steps = time_.takeFixedSteps(kMaxFixedStepsPerFrame); steps > 0; --steps) {
        time_.setInFixedStep(true);
        behaviours_->forEachStarted(Behaviour::kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
        for (auto& entry : systems_) entry.system->fixedStep(Time::kFixedDeltaTime);
        time_.setInFixedStep(false);
    }
}

void Engine::behaviourAdded(Behaviour& behaviour) { behaviours_->add(behaviour); }

void Engine::behaviourStopped(Behaviour& behaviour) { scheduler_.stopRoutines(behaviour); }

void Engine::behaviourRemoved(Behaviour& behaviour) { behaviours_->remove(behaviour); }

void Engine::notifySceneLoaded(Scene& scene) {
    for (auto& entry : systems_) entry.system->sceneLoaded(scene);
}

void Engine::notifySceneUnloading(Scene& scene) {
    for (auto& entry : systems_) entry.system->sceneUnloading(scene);
}

} // namespace engine
