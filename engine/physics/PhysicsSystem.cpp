/*
 * Ties the physics world to the engine's fixed step and to scene unloading.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/world/Engine.h"
#include "physics/PhysicsWorld.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::fixedStep(float fixedDeltaTime) { world_->step(fixedDeltaTime); }

void PhysicsSystem::sceneUnloading(Scene& scene) { world_->forgetPairs(scene); }

namespace physics {

void install(Engine& engine) {
    // A second install keeps the existing system, with the bodies and colliders already in its
    // world.
    if (!engine.system<PhysicsSystem>()) engine.addSystem(std::make_unique<PhysicsSystem>());
}

} // namespace physics
} // namespace engine
