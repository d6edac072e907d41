#pragma once

namespace engine {

class Scene;

// A platform module that runs at fixed places in the frame (physics, navigation, animation, audio...).
// The engine calls the systems in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // After every FixedUpdate pass, with the fixed step (physics steps and trigger events go here).
    virtual void fixedStep(float /*fixedDeltaTime*/) {}
    // After Update and the scheduled calls, with the frame's game time (navigation agents, animation).
    virtual void afterUpdate(float /*deltaTime*/) {}
    // After LateUpdate (audio mixing state, camera shake, render model).
    virtual void afterLateUpdate(float /*deltaTime*/) {}
    // A scene finished loading and its objects are awake (navigation bakes its mesh here).
    virtual void sceneLoaded(Scene& /*scene*/) {}
    // A scene is about to be unloaded.
    virtual void sceneUnloading(Scene& /*scene*/) {}
};

} // namespace engine
