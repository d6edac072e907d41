#pragma once

#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class PhysicsWorld;
struct RigidbodyState;

// Makes the colliders of its own object (not those of its children, nor triggers or mesh colliders) one
// moving body. A dynamic body is moved by the simulation and writes its pose to the transform after every
// step; setting the transform from code moves the body there (its velocity is kept). A kinematic body
// follows its transform and pushes dynamic bodies out of its way.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool isKinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);

    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const; // radians per second
    void setAngularVelocity(glm::vec3 velocity);

    // Takes effect at the next physics step, like a force applied in FixedUpdate.
    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    friend class PhysicsWorld;

    void settingsChanged();
    void rebuild();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    glm::vec3 velocity_{0.0f};        // while not in a world; the world's body holds the live value
    glm::vec3 angularVelocity_{0.0f};
    // Accumulated until the next step: force (N) and torque, and immediate velocity changes.
    glm::vec3 pendingForce_{0.0f};
    glm::vec3 pendingTorque_{0.0f};
    glm::vec3 pendingVelocityChange_{0.0f};
    glm::vec3 pendingAngularVelocityChange_{0.0f};
    PhysicsWorld* world_ = nullptr;
    RigidbodyState* state_ = nullptr; // owned by world_
};

} // namespace engine
