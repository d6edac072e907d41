#pragma once

namespace engine {

class Behaviour;
class Engine;

// What a scene needs of the world that runs it. The world keeps the hook order and the routines and stands
// above the scene, so the scene reports to it through this: a behaviour joined, stopped running (its object
// left the active hierarchy or is being destroyed), or left for good.
class SceneHost {
public:
    virtual Engine& engine() = 0;
    virtual void behaviourAdded(Behaviour& behaviour) = 0;
    virtual void behaviourStopped(Behaviour& behaviour) = 0;
    virtual void behaviourRemoved(Behaviour& behaviour) = 0;

protected:
    ~SceneHost() = default;
};

} // namespace engine
