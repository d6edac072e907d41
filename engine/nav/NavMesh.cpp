/*
 * Takes the system's current mesh once, at construction, which may run a pending bake, and
 * forwards queries to it; without a system or mesh they return false and leave the result reset.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavSystem.h"
#include "engine/world/Engine.h"

namespace engine {

NavMesh::NavMesh(const Engine& world) {
    const NavSystem* system = world.system<NavSystem>();
    mesh_ = system ? system->mesh() : nullptr;
}

bool NavMesh::samplePosition(glm::vec3 point, float maxDistance, int areaMask, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    return mesh_ && mesh_->samplePosition(point, maxDistance, areaMask, hit);
}

bool NavMesh::calculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path, int areaMask) const {
    path.clear();
    return mesh_ && mesh_->calculatePath(from, to, areaMask, path);
}

} // namespace engine
