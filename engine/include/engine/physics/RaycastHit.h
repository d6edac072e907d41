#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

// What a ray hit. All references are empty when it hit nothing; they read as null once the object is
// destroyed, so a hit kept across frames never dangles.
struct RaycastHit {
    Handle<Collider> collider;
    Handle<GameObject> gameObject;
    Handle<Transform> transform;
    Handle<Rigidbody> rigidbody; // empty for a static collider
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // unit, facing the ray's origin
    float distance = 0.0f;
};

} // namespace engine
