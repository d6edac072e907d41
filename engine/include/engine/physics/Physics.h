#pragma once

#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <limits>
#include <vector>

namespace engine {

class Engine;
class PhysicsWorld;

// Queries of one engine's physics world, `Physics(world()).raycast(...)`. They see every pose set so far
// this frame; without physics installed they find nothing.
class Physics {
public:
    explicit Physics(const Engine& world);

    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The closest enabled, non-trigger collider of an active object on a layer in `layerMask` along the
    // ray. A collider the ray starts inside is not hit. False (and `hit` emptied) when nothing is hit.
    bool raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, RaycastHit& hit) const;
    bool raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit) const {
        return raycast(origin, direction, maxDistance, kDefaultRaycastLayers, hit);
    }
    // Every collider the ray passes through under the same rules, nearest first.
    std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers) const;
    // Brings every collider to its transform's pose now (queries do this themselves).
    void syncTransforms() const;

private:
    PhysicsWorld* world_;
};

} // namespace engine
