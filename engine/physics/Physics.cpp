#include "engine/physics/Physics.h"

#include "physics/PhysicsWorld.h"

namespace engine {

bool Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, RaycastHit& hit) {
    hit = RaycastHit{};
    PhysicsWorld* world = PhysicsWorld::current();
    return world && world->raycast(origin, direction, maxDistance, layerMask, &hit, nullptr);
}

std::vector<RaycastHit> Physics::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* world = PhysicsWorld::current()) world->raycast(origin, direction, maxDistance, layerMask, nullptr, &hits);
    return hits;
}

void Physics::syncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->syncTransforms();
}

} // namespace engine
