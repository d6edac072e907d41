#pragma once

#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavLocation.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A baked navigation mesh and the queries on it. Queries keep scratch state, so one mesh serves one
// thread (the main thread).
class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Builds the queryable mesh from baked tile data; null with `error` if the data is damaged.
    static std::unique_ptr<NavMeshData> fromTileData(const std::vector<unsigned char>& tile,
                                                     const NavBakeSettings& settings, std::string& error);

    // The point of the mesh nearest to `point`, of an area in `areaMask`, no farther than `maxDistance`.
    bool samplePosition(glm::vec3 point, float maxDistance, int areaMask, NavMeshHit& hit) const;
    // The corners from the mesh point under `from` to the one under `to`; false (status Invalid) when
    // either end is off the mesh. An unreachable target gives a Partial path to the closest reachable point.
    bool calculatePath(glm::vec3 from, glm::vec3 to, int areaMask, NavMeshPath& path) const;

    // Where a standing agent is: the mesh below or near its feet, within a search box about one agent
    // height tall and two metres wide.
    NavLocation locate(glm::vec3 point, int areaMask) const;
    // Slides from `from` toward `target` without leaving the mesh; the result is on the surface.
    NavLocation moveAlongSurface(NavLocation from, glm::vec3 target, int areaMask) const;

    // The polygons of `area` whose middle lies inside the box (centre, half size, rotation), with a
    // climb's height of slack above and below: the mesh surface floats a little off the floor.
    std::vector<std::uint32_t> polygonsInside(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                                              int area) const;
    // Shuts polygons off for every query, or lets them pass again under their area's mask bit. Ids from
    // another mesh are ignored.
    void setPassable(const std::vector<std::uint32_t>& polygons, bool passable);

    int polygonCount() const;
    const NavBakeSettings& settings() const { return settings_; }

private:
    struct Detour;
    NavMeshData(std::unique_ptr<Detour> detour, const NavBakeSettings& settings);

    std::unique_ptr<Detour> detour_;
    NavBakeSettings settings_;
};

} // namespace engine
