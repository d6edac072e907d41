/*
 * Keeps a rigid body's settings and motion on the component and mirrors them to a Bullet body
 * while one exists. Setters store the value first, so it holds without a body, then either push it
 * through applySettings or, for mass and the kinematic flag, take the body out of the world and
 * add it again. Velocities are read from the live body when there is one. Forces and torques are
 * only summed into pending fields at the call.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/world/Engine.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

static const ClassTable<Rigidbody> rigidbodyTable("Rigidbody", [](auto& t) {
    t.property("mass", &Rigidbody::mass, &Rigidbody::setMass);
    t.property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity);
    t.property("drag", &Rigidbody::drag, &Rigidbody::setDrag);
    t.property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag);
    t.property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic);
    t.property("constraints", &Rigidbody::constraints, &Rigidbody::setConstraints);
    t.property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity);
    t.property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity);
    t.method("WakeUp", &Rigidbody::wakeUp);
});

// The world's state for this body holds a raw pointer to the component, so it has to leave the
// world before its memory goes.
Rigidbody::~Rigidbody() {
    if (world_) world_->remove(*this);
}

void Rigidbody::setMass(float mass) {
    // The floor keeps the divisions by mass_ in addForce and addTorque finite, and keeps Bullet
    // from seeing mass zero, which it takes to mean a static body.
    mass_ = std::max(mass, 1e-4f);
    rebuild();
}

void Rigidbody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    settingsChanged();
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    settingsChanged();
}

void Rigidbody::setAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
    settingsChanged();
}

void Rigidbody::setIsKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    rebuild();
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    settingsChanged();
}

glm::vec3 Rigidbody::velocity() const {
    return state_ ? bullet::toGlm(state_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(glm::vec3 velocity) {
    velocity_ = velocity;
    if (!state_) return;
    state_->body->setLinearVelocity(bullet::toBt(velocity));
    // Bullet does not move a sleeping body, so without the wake-up the new velocity would have no
    // effect yet.
    state_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return state_ ? bullet::toGlm(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(glm::vec3 velocity) {
    angularVelocity_ = velocity;
    if (!state_) return;
    state_->body->setAngularVelocity(bullet::toBt(velocity));
    state_->body->activate(true);
}

// Everything is reduced to a force or a velocity change, using the mass at the time of the call.
// With mass 2, an Acceleration of 3 adds a force of 6, and an Impulse of 3 adds a velocity change
// of 1.5.
void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force: pendingForce_ += force; break;
    case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
    case ForceMode::Impulse: pendingVelocityChange_ += force / mass_; break;
    case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
    }
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force: pendingTorque_ += torque; break;
    // The spin gained over one fixed step, which needs no inertia tensor.
    case ForceMode::Acceleration: pendingAngularVelocityChange_ += torque * Time::kFixedDeltaTime; break;
    case ForceMode::Impulse:
        // The world-space tensor depends on the body's current orientation. Without a body there
        // is no tensor, so mass stands in for it.
        pendingAngularVelocityChange_ +=
            state_ ? bullet::toGlm(state_->body->getInvInertiaTensorWorld() * bullet::toBt(torque)) : torque / mass_;
        break;
    case ForceMode::VelocityChange: pendingAngularVelocityChange_ += torque; break;
    }
}

bool Rigidbody::isSleeping() const { return state_ && !state_->body->isActive(); }

void Rigidbody::wakeUp() {
    if (state_) state_->body->activate(true);
}

void Rigidbody::onEnabled() {
    if (PhysicsWorld* world = PhysicsWorld::of(Component::world())) world->add(*this);
}

void Rigidbody::onDisabled() {
    if (world_) world_->remove(*this);
}

void Rigidbody::settingsChanged() {
    if (world_) world_->applySettings(*this);
}

// Mass and kinematic state decide how the body is made: make it again, keeping its velocity.
void Rigidbody::rebuild() {
    // Held locally so that add gets the same world whatever remove does to world_.
    PhysicsWorld* world = world_;
    if (!world) return;
    world->remove(*this);
    world->add(*this);
}

} // namespace engine
