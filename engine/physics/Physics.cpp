/*
 * Offers scene queries on an engine's physics world. Without a physics system the world pointer is
 * null, and queries then find nothing instead of failing.
 */
#include "engine/physics/Physics.h"

#include "physics/PhysicsWorld.h"

namespace engine {

Physics::Physics(const Engine& world) : world_(PhysicsWorld::of(world)) {}

bool Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, RaycastHit& hit) const {
    // Cleared first, so a miss leaves no result from an earlier ray.
    hit = RaycastHit{};
    return world_ && world_->raycast(origin, direction, maxDistance, layerMask, &hit, nullptr);
}

std::vector<RaycastHit> Physics::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            int layerMask) const {
    std::vector<RaycastHit> hits;
    if (world_) world_->raycast(origin, direction, maxDistance, layerMask, nullptr, &hits);
    return hits;
}

void Physics::syncTransforms() const {
    if (world_) world_->syncTransforms();
}

} // namespace engine
