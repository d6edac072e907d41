#include "engine/physics/Collider.h"
#include "engine/world/Engine.h"

#include "physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    if (world_) world_->forget(*this);
}

void Collider::setIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    // A trigger and a solid collider are different objects in the world: take it out and put it back.
    PhysicsWorld* world = world_;
    if (world) world->remove(*this);
    isTrigger_ = isTrigger;
    if (world && isActiveAndEnabled()) world->add(*this);
}

void Collider::setCenter(glm::vec3 center) {
    center_ = center;
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return state_ && state_->body ? state_->body->rigidbody : nullptr;
}

void Collider::onEnabled() {
    if (PhysicsWorld* world = PhysicsWorld::of(Component::world())) world->add(*this);
}

void Collider::onDisabled() {
    if (world_) world_->remove(*this);
}

void Collider::shapeChanged() {
    if (world_) world_->markShapeChanged(*this);
}

} // namespace engine
