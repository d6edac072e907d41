#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class NavPathStatus {
    Complete, // reaches the target
    Partial,  // the target cannot be reached: ends at the reachable point closest to it
    Invalid,  // no path (start or target off the mesh)
};

// A path over the navigation mesh: the corners to walk through, start first, end last.
struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavPathStatus status = NavPathStatus::Invalid;

    float length() const;
    void clear() {
        corners.clear();
        status = NavPathStatus::Invalid;
    }
};

} // namespace engine
