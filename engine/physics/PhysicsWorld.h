#pragma once

#include "engine/physics/RaycastHit.h"
#include "physics/ShapeBuilder.h"
#include "physics/TriggerTracker.h"

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Engine;

class Collider;
class Rigidbody;
class Scene;
class Transform;
struct RigidbodyState;

// A collider in the world: on its own collision object (static colliders, triggers, character
// controllers, mesh colliders) or a child of its object's rigid body.
struct ColliderState {
    Collider* collider = nullptr;
    const Transform* transform = nullptr; // the collider's, kept at hand for the sync
    BuiltShape shape;
    glm::vec3 builtScale{1.0f};
    bool shapeDirty = false;
    std::unique_ptr<btCollisionObject> object;
    RigidbodyState* body = nullptr;
    glm::mat4 synced{0.0f}; // the transform's matrix when the object was last placed
    std::uint32_t syncedVersion = 0; // and its pose version then
};

struct RigidbodyState {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btSphereShape> placeholder; // the shape of a body that has no collider yet
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> children;
    glm::vec3 builtScale{1.0f};
    glm::mat4 synced{0.0f};
    std::uint32_t syncedVersion = 0;
};

struct SweepHit {
    bool hit = false;
    float fraction = 1.0f;
    glm::vec3 normal{0.0f};
};

// The Bullet world behind the physics system: which collider is which collision object, the two-way
// pose sync with the transforms, the fixed step, queries and triggers.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine, or null when it has no physics system.
    // The physics world of that engine, or null when physics is not installed.
    static PhysicsWorld* of(const Engine& engine);

    void add(Collider& collider);
    // Out of the world, with an exit for every trigger pair it was part of.
    void remove(Collider& collider);
    // Out of the world without a message: the collider is being freed.
    void forget(Collider& collider);
    void markShapeChanged(Collider& collider);

    void add(Rigidbody& rigidbody);
    void remove(Rigidbody& rigidbody);
    void applySettings(Rigidbody& rigidbody);

    void syncTransforms();
    void step(float dt);
    void forgetPairs(const Scene& scene);

    bool raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, RaycastHit* closest,
                 std::vector<RaycastHit>* all);
    // The first solid collider (not `self`) that `self`'s shape meets moving from `from` to `to`;
    // contacts it only grazes or moves away from do not count.
    SweepHit sweep(const ColliderState& self, glm::vec3 from, glm::vec3 to, glm::quat rotation);
    // `center` pushed out of whatever solid collider `self` overlaps there.
    glm::vec3 depenetrate(const ColliderState& self, glm::vec3 center, glm::quat rotation);

    std::size_t colliderCount() const { return colliders_.size(); }

private:
    void placeStandalone(ColliderState& state);
    void removeStandalone(ColliderState& state);
    void attach(ColliderState& state, RigidbodyState& body);
    void rebuildCompound(RigidbodyState& body);
    void addBodyToWorld(RigidbodyState& body);
    void syncStandalone(ColliderState& state);
    void syncBody(RigidbodyState& body);
    void applyPending(RigidbodyState& body);
    void writeBack(RigidbodyState& body);
    void wakeBodiesTouching(const btCollisionObject& object);
    // This step's trigger overlaps, into overlaps_.
    void findTriggerOverlaps();
    bool isMover(const Collider& collider) const;
    void detach(Collider& collider);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    // In the order they entered, which keeps the trigger messages in a repeatable order.
    std::vector<std::unique_ptr<ColliderState>> colliders_;
    std::vector<std::unique_ptr<RigidbodyState>> bodies_;
    TriggerTracker triggers_;
    // Kept from step to step so that a steady step does not allocate.
    std::vector<TriggerTracker::Pair> overlaps_;
    std::vector<Collider*> overlapping_;
};

} // namespace engine
