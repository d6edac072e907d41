#pragma once

#include "engine/scene/SceneHost.h"
#include "engine/world/EngineSystem.h"
#include "engine/world/SceneManager.h"
#include "engine/world/Scheduler.h"
#include "engine/time/Time.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Prefs;
class BehaviourList;

// One running game: its scenes, game time, scheduled calls and routines, stored settings and the platform
// systems. Components reach it through their scene (Component::world()), systems are handed it when they are
// installed; nothing names a global, so a test may make a fresh one per case.
class Engine final : private SceneHost {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Prefs& prefs() { return *prefs_; }
    void setPrefs(Prefs prefs);
    BehaviourList& behaviours() { return *behaviours_; }

    // Systems are owned by the engine and found by type.
    template <class T> T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back({typeid(T), std::move(system)});
        return ref;
    }
    template <class T> T* system() const {
        for (const auto& entry : systems_)
            if (entry.type == typeid(T)) return static_cast<T*>(entry.system.get());
        return nullptr;
    }
    const std::vector<std::function<void()>>& frameStartHooks() const { return frameStartHooks_; }
    // Work to run at the start of every frame, before the fixed steps (input, the main-loop hand-over).
    void onFrameStart(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }

    // Runs one frame of `unscaledSeconds` of real time: fixed steps, Update, scheduled calls and routines,
    // LateUpdate, systems, then the end of the frame (destroys, a pending scene load, the store flush).
    void step(float unscaledSeconds);

    // The game asks to end (the menu's quit button); the main loop stops after the frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Called by the scene manager around loads.
    void notifySceneLoaded(Scene& scene);
    void notifySceneUnloading(Scene& scene);

private:
    Engine& engine() override { return *this; }
    void behaviourAdded(Behaviour& behaviour) override;
    void behaviourStopped(Behaviour& behaviour) override;
    void behaviourRemoved(Behaviour& behaviour) override;
    void runFixedSteps();
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };

    Time time_;
    std::unique_ptr<BehaviourList> behaviours_;
    Scheduler scheduler_;
    std::unique_ptr<Prefs> prefs_;
    std::vector<SystemEntry> systems_;
    std::vector<std::function<void()>> frameStartHooks_;
    SceneManager scenes_; // last: unloading scenes talks to everything above
    bool quitRequested_ = false;
};

} // namespace engine
