/*
 * Exposes the capsule collider's settings by name and describes its shape unscaled. The setters
 * store a value and mark the shape as changed, without rebuilding it themselves.
 */
#include "engine/physics/CapsuleCollider.h"

#include "physics/ColliderFields.h"

#include <algorithm>

namespace engine {

static const ClassTable<CapsuleCollider> capsuleColliderTable("CapsuleCollider", [](auto& t) {
    addColliderFields(t);
    t.property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius);
    t.property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
    t.property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
});

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    // Keeps the axis a valid vector index: -1 becomes 0 and 5 becomes 2, so shape() can pass it on
    // unchecked.
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = radius_;
    shape.height = height_;
    shape.axis = direction_;
    return shape;
}

} // namespace engine
