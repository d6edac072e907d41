/*
 * Exposes a sphere's radius as a property of its class, calls shapeChanged() whenever the radius
 * is set, and hands the current value out as a ColliderShape of kind Sphere.
 */
#include "engine/physics/SphereCollider.h"

#include "physics/ColliderFields.h"

namespace engine {

static const ClassTable<SphereCollider> sphereColliderTable("SphereCollider", [](auto& t) {
    addColliderFields(t);
    t.property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
});

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = radius_;
    return shape;
}

} // namespace engine
