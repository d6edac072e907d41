/*
 * Wraps a Detour mesh and its query object, and answers the questions agents and doorways ask of
 * it. fromTileData is the way in: it builds both objects from tile bytes or returns null with an
 * error text. Queries turn an area mask into a Detour filter, which is matched against polygon
 * flags. setPassable edits those same flags, so closing a doorway affects later searches without a
 * new bake. Polygon references handed out here belong to this mesh alone.
 */
#include "engine/nav/NavMeshData.h"

#include "engine/nav/NavArea.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr int kMaxSearchNodes = 4096;
// A route cut off at this many polygons does not end on the target's polygon, so calculatePath
// reports it as partial.
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 512;
constexpr int kMaxVisited = 32;
constexpr float kLocateHalfWidth = 2.0f;

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

// A polygon passes if its flags share a bit with the mask, so one with flags 0 passes no filter;
// that is how setPassable closes a doorway. Flags are 16 bits wide, so higher mask bits are
// dropped.
dtQueryFilter filterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

glm::vec3 toVec(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

// The query keeps a pointer to the mesh. Members are destroyed in reverse order, so the query,
// declared last, goes first.
struct NavMeshData::Detour {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
};

NavMeshData::NavMeshData(std::unique_ptr<Detour> detour, const NavBakeSettings& settings)
    : detour_(std::move(detour)), settings_(settings) {}

// Defined here because unique_ptr needs the complete Detour type to delete it.
NavMeshData::~NavMeshData() = default;

std::unique_ptr<NavMeshData> NavMeshData::fromTileData(const std::vector<unsigned char>& tile,
                                                       const NavBakeSettings& settings, std::string& error) {
    auto detour = std::make_unique<Detour>();
    detour->mesh.reset(dtAllocNavMesh());
    detour->query.reset(dtAllocNavMeshQuery());
    // Detour takes the tile's memory and frees it with the mesh, so it gets its own copy.
    auto* copy = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    if (!detour->mesh || !detour->query || !copy) {
        dtFree(copy);
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    std::memcpy(copy, tile.data(), tile.size());
    if (dtStatusFailed(detour->mesh->init(copy, int(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy); // init does not take the data when it refuses it
        error = "the navigation tile data is damaged";
        return nullptr;
    }
    // From here on the mesh owns the copy, so this failure needs no dtFree: destroying detour
    // releases it.
    if (dtStatusFailed(detour->query->init(detour->mesh.get(), kMaxSearchNodes))) {
        error = "could not set up navigation queries";
        return nullptr;
    }
    return std::unique_ptr<NavMeshData>(new NavMeshData(std::move(detour), settings));
}

int NavMeshData::polygonCount() const {
    const dtNavMesh& mesh = *detour_->mesh;
    int count = 0;
    // A tile slot that is not in use has no header.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

// A polygon counts as inside when the average of its corners is, so a large one that merely
// overlaps the box is left out. Only polygons baked with the given area are considered, which
// keeps ordinary ground next to a door from being switched.
std::vector<std::uint32_t> NavMeshData::polygonsInside(glm::vec3 center, glm::vec3 halfExtents,
                                                       glm::quat rotation, int area) const {
    const dtNavMesh& mesh = *detour_->mesh;
    // For a pure rotation the transpose is the inverse, so this turns world offsets into the box's
    // own axes. It holds only for a unit quaternion, hence the normalize.
    const glm::mat3 toBox = glm::transpose(glm::mat3_cast(glm::normalize(rotation)));
    // The mesh surface can lie a little off the real floor, so the box is stretched up and down by
    // the climb height: a half height of 1 with climb 0.4 accepts centres up to 1.4 away.
    const glm::vec3 slack{0.0f, settings_.agentClimb, 0.0f};
    std::vector<std::uint32_t> inside;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            if (poly.getArea() != area || poly.vertCount == 0) continue;
            glm::vec3 middle{0.0f};
            for (int v = 0; v < poly.vertCount; ++v)
                middle += toVec(&tile->verts[poly.verts[v] * 3]);
            middle /= float(poly.vertCount);
            const glm::vec3 local = glm::abs(toBox * (middle - center));
            // A reference is the tile's base combined with the polygon's index in that tile.
            if (glm::all(glm::lessThanEqual(local, halfExtents + slack)))
                inside.push_back(mesh.getPolyRefBase(tile) | dtPolyRef(i));
        }
    }
    return inside;
}

void NavMeshData::setPassable(const std::vector<std::uint32_t>& polygons, bool passable) {
    dtNavMesh& mesh = *detour_->mesh;
    for (const std::uint32_t polygon : polygons) {
        unsigned char area = 0;
        if (dtStatusFailed(mesh.getPolyArea(polygon, &area))) continue;
        // Closing clears only the flags; the area stays, and opening derives the flags from it
        // again. A reference the mesh does not recognise has already been skipped.
        mesh.setPolyFlags(polygon, passable ? static_cast<unsigned short>(NavArea::maskOf(area)) : 0);
    }
}

bool NavMeshData::samplePosition(glm::vec3 point, float maxDistance, int areaMask, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    // Written as a negated comparison so that NaN is refused too. The sum is finite only if no
    // coordinate is NaN or infinite, so one test covers all three.
    if (!(maxDistance >= 0.0f) || !std::isfinite(point.x + point.y + point.z)) return false;
    const dtQueryFilter filter = filterFor(areaMask);
    const std::array<float, 3> extents{maxDistance, maxDistance, maxDistance};
    dtPolyRef polygon = 0;
    float nearest[3];
    if (dtStatusFailed(
            detour_->query->findNearestPoly(&point.x, extents.data(), &filter, &polygon, nearest)) ||
        polygon == 0)
        return false;
    const glm::vec3 position = toVec(nearest);
    const float distance = glm::distance(point, position);
    // The search covers a cube, whose corners lie beyond maxDistance. With a maximum of 1, a point
    // 0.8 away on two axes is in the cube but at distance 1.13, and is rejected.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    detour_->mesh->getPolyArea(polygon, &area);
    // The area is a bit index, so the hit reports it as a mask: area 3 becomes 8.
    hit = {position, distance, 1 << area, true};
    return true;
}

NavLocation NavMeshData::locate(glm::vec3 point, int areaMask) const {
    const dtQueryFilter filter = filterFor(areaMask);
    // The vertical reach is one agent height each way, while sideways it is fixed.
    const std::array<float, 3> extents{kLocateHalfWidth, settings_.agentHeight, kLocateHalfWidth};
    dtPolyRef polygon = 0;
    float nearest[3];
    if (!std::isfinite(point.x + point.y + point.z) ||
        dtStatusFailed(
            detour_->query->findNearestPoly(&point.x, extents.data(), &filter, &polygon, nearest)) ||
        polygon == 0)
        return {};
    return {toVec(nearest), polygon};
}

// An unknown polygon gives an invalid place, which makes walk stop; a slide that fails gives back
// the starting place, so the agent merely stays put.
NavLocation NavMeshData::moveAlongSurface(NavLocation from, glm::vec3 target, int areaMask) const {
    if (!detour_->mesh->isValidPolyRef(from.polygon)) return {};
    const dtQueryFilter filter = filterFor(areaMask);
    float result[3];
    std::array<dtPolyRef, kMaxVisited> visited{};
    int visitedCount = 0;
    if (dtStatusFailed(detour_->query->moveAlongSurface(from.polygon, &from.position.x, &target.x, &filter,
                                                        result, visited.data(), &visitedCount,
                                                        kMaxVisited)) ||
        visitedCount == 0)
        return from;
    // Detour lists the polygons crossed in order, so the last one holds the end point.
    NavLocation moved{toVec(result), visited[std::size_t(visitedCount - 1)]};
    // The slide works in the ground plane; the height comes from the detail surface of the polygon reached.
    float height = 0.0f;
    if (dtStatusSucceed(detour_->query->getPolyHeight(moved.polygon, result, &height)))
        moved.position.y = height;
    return moved;
}

// Both ends are first snapped to the mesh, then a chain of polygons is searched, then the chain is
// pulled tight into corners. The path is filled only at the end, so a false return leaves it
// empty.
bool NavMeshData::calculatePath(glm::vec3 from, glm::vec3 to, int areaMask, NavMeshPath& path) const {
    path.clear();
    const NavLocation start = locate(from, areaMask);
    const NavLocation end = locate(to, areaMask);
    if (!start.valid() || !end.valid()) return false;

    const dtQueryFilter filter = filterFor(areaMask);
    std::array<dtPolyRef, kMaxPathPolygons> polygons{};
    int polygonCount = 0;
    const dtStatus found =
        detour_->query->findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter,
                                 polygons.data(), &polygonCount, kMaxPathPolygons);
    if (dtStatusFailed(found) || polygonCount == 0) return false;

    glm::vec3 goal = end.position;
    // If no route reaches the target, Detour returns the chain that gets nearest to it, so a last
    // polygon other than the target's marks a partial path.
    const bool partial = polygons[std::size_t(polygonCount - 1)] != end.polygon;
    if (partial) {
        float closest[3];
        detour_->query->closestPointOnPoly(polygons[std::size_t(polygonCount - 1)], &end.position.x, closest,
                                           nullptr);
        // The corners must end on the chain, so the goal moves to the point of its last polygon
        // closest to the target.
        goal = toVec(closest);
    }

    std::array<float, kMaxCorners * 3> corners{};
    int cornerCount = 0;
    if (dtStatusFailed(detour_->query->findStraightPath(&start.position.x, &goal.x, polygons.data(),
                                                        polygonCount, corners.data(), nullptr, nullptr,
                                                        &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return false;
    path.corners.reserve(std::size_t(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(toVec(&corners[std::size_t(i) * 3]));
    path.status = partial || dtStatusDetail(found, DT_PARTIAL_RESULT) ? NavPathStatus::Partial
                                                                      : NavPathStatus::Complete;
    return true;
}

} // namespace engine
