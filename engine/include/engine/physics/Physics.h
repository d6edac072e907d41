#pragma once

#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <limits>
#include <vector>

namespace engine {

// Queries of the running engine's physics world. They see every pose set so far this frame.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The closest enabled, non-trigger collider of an active object on a layer in `layerMask` along the
    // ray. A collider the ray starts inside is not hit. False (and `hit` emptied) when nothing is hit.
    static bool raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, RaycastHit& hit);
    static bool raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit) {
        return raycast(origin, direction, maxDistance, kDefaultRaycastLayers, hit);
    }
    // Every collider the ray passes through under the same rules, nearest first.
    static std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
    // Brings every collider to its transform's pose now (queries do this themselves).
    static void syncTransforms();
};

} // namespace engine
