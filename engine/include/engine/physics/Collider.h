#pragma once

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderState;

// A collision volume on a game object; ray casts see it through the object's layer. Without a Rigidbody
// on its object it is static and follows its transform wherever the transform goes (a door swung by an
// animation). With isTrigger it blocks nothing and reports what enters, stays in and leaves it.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool isTrigger);
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);

    // The rigid body that moves this collider, or null for a static collider or a trigger.
    Rigidbody* attachedRigidbody() const;
    // The volume in local space before the object's scale.
    virtual ColliderShape shape() const = 0;

protected:
    Collider() = default;

    void onEnabled() override;
    void onDisabled() override;
    // Subclasses call this when a setting that changes the volume was set.
    void shapeChanged();
    PhysicsWorld* physicsWorld() const { return world_; }
    const ColliderState* physicsState() const { return state_; }

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    PhysicsWorld* world_ = nullptr;
    ColliderState* state_ = nullptr; // owned by world_
};

} // namespace engine
