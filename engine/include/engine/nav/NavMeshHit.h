#pragma once

#include <glm/glm.hpp>

namespace engine {

// The result of a nearest-point query on the navigation mesh.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
    int mask = 0; // the area mask of the polygon found (one bit)
    bool hit = false;
};

} // namespace engine
