#pragma once

#include "engine/physics/TriangleMesh.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

// The volume of a collider in its object's local space, around the collider's centre and before the
// object's scale. Each collider kind fills the members that describe it.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    glm::vec3 size{1.0f};  // box: full extents
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule: end to end, caps included
    int axis = 1;          // capsule: 0 x, 1 y, 2 z
    std::shared_ptr<const TriangleMesh> mesh;
};

} // namespace engine
