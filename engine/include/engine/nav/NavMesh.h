#pragma once

#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

#include <glm/glm.hpp>

namespace engine {

class Engine;
class NavMeshData;

// Queries on the navigation mesh of one engine's scene, `NavMesh(world()).calculatePath(...)`. With no mesh
// (nothing baked, or navigation not installed) every query finds nothing.
class NavMesh {
public:
    explicit NavMesh(const Engine& world);

    static constexpr int allAreas = NavArea::allAreas;

    // The nearest point of the mesh within `maxDistance` of `point`, on an area of `areaMask`.
    bool samplePosition(glm::vec3 point, float maxDistance, int areaMask, NavMeshHit& hit) const;
    bool calculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path, int areaMask = allAreas) const;
    static int areaFromName(std::string_view name) { return NavArea::fromName(name); }

private:
    const NavMeshData* mesh_;
};

} // namespace engine
