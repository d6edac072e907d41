#pragma once

#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

#include <glm/glm.hpp>

namespace engine {

// Queries on the navigation mesh of the running scene. With no mesh (nothing baked, or navigation not
// installed) every query finds nothing.
class NavMesh {
public:
    static constexpr int allAreas = NavArea::allAreas;

    // The nearest point of the mesh within `maxDistance` of `point`, on an area of `areaMask`.
    static bool samplePosition(glm::vec3 point, float maxDistance, int areaMask, NavMeshHit& hit);
    static bool calculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path, int areaMask = allAreas);
    static int areaFromName(std::string_view name) { return NavArea::fromName(name); }
};

} // namespace engine
