#pragma once

#include "engine/physics/ColliderShape.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine {

// A Bullet shape made from a collider's volume at one scale, with the triangles it refers to.
struct BuiltShape {
    ColliderShape scaled; // the volume with the scale applied, for point tests
    std::unique_ptr<btTriangleMesh> triangles; // before `shape`, which refers to it
    std::unique_ptr<btCollisionShape> shape;
};

BuiltShape buildShape(const ColliderShape& shape, glm::vec3 scale);
// Whether a point in the collider's frame (centre at the origin, unscaled axes) lies inside a solid
// volume; meshes have no inside.
bool containsPoint(const ColliderShape& scaled, glm::vec3 local);

} // namespace engine
