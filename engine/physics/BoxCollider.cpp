/*
 * Exposes the box collider's settings by name and describes its shape unscaled; a new size only
 * marks the shape as changed for the physics world.
 */
#include "engine/physics/BoxCollider.h"

#include "physics/ColliderFields.h"

namespace engine {

static const ClassTable<BoxCollider> boxColliderTable("BoxCollider", [](auto& t) {
    addColliderFields(t);
    t.property("size", &BoxCollider::size, &BoxCollider::setSize);
});

void BoxCollider::setSize(glm::vec3 size) {
    size_ = size;
    shapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.size = size_;
    return shape;
}

} // namespace engine
