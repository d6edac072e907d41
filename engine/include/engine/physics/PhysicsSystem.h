#pragma once

#include "engine/world/EngineSystem.h"

#include <memory>

namespace engine {

class Engine;
class PhysicsWorld;

// Runs the physics world in the engine's fixed steps: colliders and bodies brought to their transforms,
// one simulation step, bodies written back, then trigger enter / stay / exit.
class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void fixedStep(float fixedDeltaTime) override;
    void sceneUnloading(Scene& scene) override;

    PhysicsWorld& world() { return *world_; }

private:
    std::unique_ptr<PhysicsWorld> world_;
};

namespace physics {
// Adds the physics system to `engine` (once).
void install(Engine& engine);
} // namespace physics

} // namespace engine
