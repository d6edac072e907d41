#include "engine/nav/NavMesh.h"

#include "engine/nav/NavSystem.h"

namespace engine {

namespace {
const NavMeshData* currentMesh() {
    const NavSystem* system = NavSystem::current();
    return system ? system->mesh() : nullptr;
}
} // namespace

bool NavMesh::samplePosition(glm::vec3 point, float maxDistance, int areaMask, NavMeshHit& hit) {
    hit = NavMeshHit{};
    const NavMeshData* mesh = currentMesh();
    return mesh && mesh->samplePosition(point, maxDistance, areaMask, hit);
}

bool NavMesh::calculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path, int areaMask) {
    path.clear();
    const NavMeshData* mesh = currentMesh();
    return mesh && mesh->calculatePath(from, to, areaMask, path);
}

} // namespace engine
