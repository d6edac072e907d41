/*
 * Turns boxes, triangles and area volumes into a Detour navigation mesh. bakeWithTile checks
 * settings and input, has bakeTile run Recast's stages into the bytes of one tile, and builds the
 * mesh from them; the first failure ends the bake with its message in the result. bakeCached looks
 * for a finished tile under a key made from input and settings, and stores a new tile only when a
 * mesh came out of it.
 */
#include "engine/nav/NavBake.h"

#include "nav/NavBakeCache.h"
#include "nav/SolidBoxRasterizer.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <sstream>

namespace engine::nav {

namespace {

// About 800 x 800 m at the default cell size: past this the voxel field would take gigabytes.
constexpr double kMaxCells = 16.0e6;

// Recast objects must go back through their own rcFree function. Holding them in unique_ptr with
// these deleters also covers the early returns in bakeTile.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

bool isFinite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool isFinite(glm::quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

std::string nameOf(const NavBakeInput::Box& box, std::size_t index) {
    return box.source.empty() ? "box " + std::to_string(index)
                              : "box " + std::to_string(index) + " (" + box.source + ")";
}

// Returns the first problem found, or an empty string when the settings can be used.
std::string checkSettings(const NavBakeSettings& s) {
    const auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!positive(s.cellSize) || !positive(s.cellHeight)) return "cell sizes must be positive";
    if (!positive(s.agentHeight)) return "agentHeight must be positive";
    // Written as a negated test so that NaN fails as well, since comparisons with it are false.
    // The sum turns infinite if either value is.
    if (!(s.agentRadius >= 0.0f && s.agentClimb >= 0.0f) || !std::isfinite(s.agentRadius + s.agentClimb))
        return "agentRadius and agentClimb must not be negative";
    // At 90 degrees the cosine in triangleAreas would drop to about 0 and walls would pass as
    // floor.
    if (!(s.maxSlopeDegrees >= 0.0f && s.maxSlopeDegrees < 90.0f))
        return "maxSlopeDegrees must be in [0, 90)";
    return {};
}

std::string checkBox(const NavBakeInput::Box& box, const std::string& name) {
    if (!isFinite(box.center) || !isFinite(box.halfExtents) || !isFinite(box.rotation))
        return name + ": position, size and rotation must be finite numbers";
    if (box.halfExtents.x < 0.0f || box.halfExtents.y < 0.0f || box.halfExtents.z < 0.0f)
        return name + ": size must not be negative";
    // reachOf and footprintOf normalise the rotation, which a quaternion of nearly zero length
    // does not allow.
    if (glm::length(box.rotation) < 1e-6f) return name + ": rotation is not a rotation";
    if (box.area < 0 || box.area >= NavArea::count)
        return name + ": area " + std::to_string(box.area) + " is not in 0.." +
               std::to_string(NavArea::count - 1);
    return {};
}

std::string checkInput(const NavBakeInput& input) {
    for (std::size_t i = 0; i < input.boxes.size(); ++i)
        if (std::string error = checkBox(input.boxes[i], nameOf(input.boxes[i], i)); !error.empty())
            return error;
    for (std::size_t i = 0; i < input.areaVolumes.size(); ++i) {
        const NavBakeInput::Box& volume = input.areaVolumes[i];
        const std::string name =
            "area volume " + std::to_string(i) + (volume.source.empty() ? "" : " (" + volume.source + ")");
        if (std::string error = checkBox(volume, name); !error.empty()) return error;
    }
    if (input.triangles.size() % 3 != 0) return "triangle corners must come in threes";
    for (std::size_t i = 0; i < input.triangles.size(); ++i)
        if (!isFinite(input.triangles[i]))
            return "triangle " + std::to_string(i / 3) + ": corners must be finite";
    return {};
}

// Recast keeps 0 for no area, so area n travels as n + 1 until bakeTile takes the 1 off again. Not
// walkable becomes that 0, which means such surfaces yield no polygons.
unsigned char recastArea(int area) {
    return area == NavArea::notWalkable ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

// Starts inside out, so the first point added sets both corners.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
    void add(glm::vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

// The world half size of a box's bounds.
glm::vec3 reachOf(const NavBakeInput::Box& box) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(box.rotation));
    glm::vec3 reach{0.0f};
    // Summing the absolute axes gives the furthest any corner gets: half extents of 1 turned 45
    // degrees about y reach about 1.41 in x and z, and 1 in y.
    for (int i = 0; i < 3; ++i)
        reach += glm::abs(axes[i]) * box.halfExtents[i];
    return reach;
}

// Area volumes are left out, as they only relabel floor and should not enlarge the voxel field.
Bounds boundsOf(const NavBakeInput& input) {
    Bounds bounds;
    for (const NavBakeInput::Box& box : input.boxes) {
        const glm::vec3 reach = reachOf(box);
        bounds.add(box.center - reach);
        bounds.add(box.center + reach);
    }
    for (const glm::vec3& corner : input.triangles)
        bounds.add(corner);
    return bounds;
}

// A slope limit of 45 degrees asks for a normal y of at least 0.71: level floor has 1 and passes,
// a wall has 0 and fails. Triangles that fail keep RC_NULL_AREA but are still voxelised, so they
// act as obstacles.
std::vector<unsigned char> triangleAreas(const NavBakeInput& input, float maxSlopeDegrees) {
    const float minNormalY = std::cos(glm::radians(maxSlopeDegrees));
    std::vector<unsigned char> areas(input.triangles.size() / 3, RC_NULL_AREA);
    for (std::size_t t = 0; t < areas.size(); ++t) {
        const glm::vec3* c = &input.triangles[t * 3];
        const glm::vec3 normal = glm::cross(c[1] - c[0], c[2] - c[0]);
        const float length = glm::length(normal);
        // Either winding: mesh colliders are two-sided.
        if (length > 0.0f && std::abs(normal.y) / length >= minNormalY)
            areas[t] = recastArea(NavArea::walkable);
    }
    return areas;
}

// Positive when o, a, b turn from x towards z, negative for the opposite turn, zero when they lie
// in line.
float cross2(glm::vec3 o, glm::vec3 a, glm::vec3 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// The outline of a box seen from above: the convex hull of its corners in the ground plane.
std::vector<glm::vec3> footprintOf(const NavBakeInput::Box& box) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(box.rotation));
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the side in x, y and z, so i = 5 gives (+, -, +).
        const glm::vec3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        glm::vec3 corner = box.center + axes * (sign * box.halfExtents);
        corner.y = 0.0f;
        corners.push_back(corner);
    }
    // The hull walk needs its points ordered by x, then z: the forward pass builds one side and
    // the reverse pass the other.
    std::sort(corners.begin(), corners.end(),
              [](glm::vec3 a, glm::vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<glm::vec3> hull;
    const auto wrap = [&](auto begin, auto end) {
        // Keeps the second pass from popping points that belong to the first.
        const std::size_t base = hull.size();
        for (auto it = begin; it != end; ++it) {
            // Zero is popped too, which removes duplicates and points in line. An unrotated box
            // has top and bottom corners that coincide once flattened, and its eight points end up
            // as four.
            while (hull.size() >= base + 2 && cross2(hull[hull.size() - 2], hull.back(), *it) <= 0.0f)
                hull.pop_back();
            hull.push_back(*it);
        }
        hull.pop_back(); // the last point starts the other half
    };
    wrap(corners.begin(), corners.end());
    wrap(corners.rbegin(), corners.rend());
    return hull;
}

// Each volume acts as an upright prism over its outline, even when the box is tilted. Where
// volumes overlap the later one wins, except that floor already marked not walkable stays so,
// because Recast skips null areas here.
void markAreaVolumes(rcContext& context, const NavBakeInput& input, rcCompactHeightfield& compact) {
    for (const NavBakeInput::Box& volume : input.areaVolumes) {
        const std::vector<glm::vec3> outline = footprintOf(volume);
        if (outline.size() < 3) continue; // a volume without width covers no floor
        const float reach = reachOf(volume).y;
        rcMarkConvexPolyArea(&context, &outline[0].x, int(outline.size()), volume.center.y - reach,
                             volume.center.y + reach, recastArea(volume.area), compact);
    }
}

// Recast's pipeline over one tile covering all the geometry.
bool bakeTile(const NavBakeInput& input, const NavBakeSettings& s, std::vector<unsigned char>& tile,
              std::string& error) {
    if (input.empty()) {
        error = "there is no static geometry";
        return false;
    }
    Bounds bounds = boundsOf(input);
    // Adds headroom for an agent on the highest surface; the height limit below counts it too.
    bounds.max.y += s.agentHeight;
    const float cs = s.cellSize;
    const float ch = s.cellHeight;
    // 10 m at a cell size of 0.3 gives 34 + 1 = 35 cells. Working in double lets a huge extent
    // reach the limit check instead of overflowing an int.
    const double width = std::ceil((bounds.max.x - bounds.min.x) / cs) + 1.0;
    const double depth = std::ceil((bounds.max.z - bounds.min.z) / cs) + 1.0;
    if (width * depth > kMaxCells) {
        std::ostringstream message;
        message << "the geometry spans " << bounds.max.x - bounds.min.x << " x "
                << bounds.max.z - bounds.min.z << " m, too much for a cell size of " << cs << " m";
        error = message.str();
        return false;
    }
    // Spans store their heights as cell counts up to RC_SPAN_MAX_HEIGHT, so taller geometry cannot
    // be represented.
    if ((bounds.max.y - bounds.min.y) / ch >= float(RC_SPAN_MAX_HEIGHT)) {
        error = "the geometry is too tall for a cell height of " + std::to_string(ch) + " m";
        return false;
    }

    rcContext context(false);
    // Rounding goes to the strict side. With 0.3 m cells, a height of 2 m needs 7 cells, a climb
    // of 0.5 m allows 1, and a radius of 0.5 m keeps 2 cells of distance.
    const int walkableHeight = int(std::ceil(s.agentHeight / ch));
    const int walkableClimb = int(std::floor(s.agentClimb / ch));
    const int walkableRadius = int(std::ceil(s.agentRadius / cs));

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> field(rcAllocHeightfield());
    if (!field || !rcCreateHeightfield(&context, *field, int(width), int(depth), &bounds.min.x, &bounds.max.x,
                                       cs, ch)) {
        error = "out of memory for the voxel field";
        return false;
    }
    if (!input.triangles.empty()) {
        const std::vector<unsigned char> areas = triangleAreas(input, s.maxSlopeDegrees);
        if (!rcRasterizeTriangles(&context, &input.triangles[0].x, areas.data(), int(areas.size()), *field,
                                  walkableClimb)) {
            error = "could not voxelise the triangles";
            return false;
        }
    }
    SolidBoxRasterizer boxes(context, *field, s.maxSlopeDegrees, walkableClimb);
    for (const NavBakeInput::Box& box : input.boxes)
        boxes.rasterize(box, recastArea(box.area));

    // This filter makes low steps walkable again, so it has to run first; after the ledge filter
    // it could undo that filter's work.
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *field);
    rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *field);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *field, *compact)) {
        error = "out of memory for the compact voxel field";
        return false;
    }
    // Later stages read only the compact field, so the larger one is released before they
    // allocate.
    field.reset();
    // Recast counts regions in cells: 2 square metres at a cell size of 0.25 m is 2 / 0.0625 = 32
    // cells.
    const int minIsland = int(std::lround(s.minIslandArea / (cs * cs)));
    const int mergeArea = int(std::lround(s.mergeRegionArea / (cs * cs)));
    // Takes the agent's radius off the floor's edges before the volumes are marked. In the other
    // order a not walkable volume would also grow by that radius.
    if (!rcErodeWalkableArea(&context, walkableRadius, *compact)) {
        error = "could not build the walkable regions";
        return false;
    }
    markAreaVolumes(context, input, *compact);
    // Regions come after the marks because they do not cross from one area to another, which gives
    // each polygon a single area. The 0 is the border size, as a lone tile has no neighbours to
    // overlap.
    if (!rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, minIsland, mergeArea)) {
        error = "could not build the walkable regions";
        return false;
    }

    std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
    // Both limits are in cells, so only the edge length is converted: 12 m at 0.25 m becomes 48.
    if (!contours ||
        !rcBuildContours(&context, *compact, s.maxEdgeError, int(s.maxEdgeLength / cs), *contours)) {
        error = "could not trace the walkable outlines";
        return false;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    // Detour accepts no more corners per polygon than DT_VERTS_PER_POLYGON.
    if (!polys || !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polys)) {
        error = "could not build the polygons";
        return false;
    }
    // dtCreateNavMeshData would refuse an empty mesh too, but the message there would blame too
    // much detail.
    if (polys->npolys == 0) {
        error = "no surface is walkable";
        return false;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    // These two settings are given in cells, and Recast expects world units here.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, s.detailSampleDistance * cs,
                                          s.detailMaxError * ch, *detail)) {
        error = "could not build the surface heights";
        return false;
    }

    // Detour areas are ours (Recast's are shifted by one to keep 0 for "none"); the flags carry the area's
    // mask bit, which is what query filters test.
    for (int i = 0; i < polys->npolys; ++i) {
        const int area = polys->areas[i] - 1;
        polys->areas[i] = static_cast<unsigned char>(area);
        polys->flags[i] = static_cast<unsigned short>(NavArea::maskOf(area));
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's sizes in world units, not as the rounded cell counts used above.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cs;
    params.ch = ch;
    // Without the tree Detour would test each polygon of the tile in a box query, which is costly
    // when one tile holds the whole world.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Vertex indices in a tile are 16 bits wide, so Detour refuses a mesh with 65535 vertices or
    // more.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the walkable surface is too detailed for one navigation tile (" +
                std::to_string(polys->nverts) + " vertices)";
        return false;
    }
    // The buffer comes from Detour's allocator, so it is copied out and returned through dtFree.
    tile.assign(data, data + size);
    dtFree(data);
    return true;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// tile is handed back to the caller so that bakeCached can store the bytes. It is filled only when
// bakeTile succeeds.
NavBakeResult bakeWithTile(const NavBakeInput& input, const NavBakeSettings& settings,
                           std::vector<unsigned char>& tile) {
    NavBakeResult result;
    const auto start = std::chrono::steady_clock::now();
    result.error = checkSettings(settings);
    // Each step runs only while error is still empty, so the first message is the one reported.
    if (result.error.empty()) result.error = checkInput(input);
    if (result.error.empty() && bakeTile(input, settings, tile, result.error))
        result.mesh = NavMeshData::fromTileData(tile, settings, result.error);
    result.milliseconds = millisecondsSince(start);
    return result;
}

} // namespace

NavBakeResult bake(const NavBakeInput& input, const NavBakeSettings& settings) {
    std::vector<unsigned char> tile;
    return bakeWithTile(input, settings, tile);
}

NavBakeResult bakeCached(const NavBakeInput& input, const NavBakeSettings& settings) {
    NavBakeCache& cache = NavBakeCache::instance();
    std::vector<unsigned char> key = NavBakeCache::keyOf(input, settings);
    // On a hit only the mesh object is rebuilt from the stored bytes, and milliseconds covers just
    // that. The checks are not repeated, since a tile is stored only after its bake produced a
    // mesh.
    if (auto tile = cache.find(key)) {
        NavBakeResult result;
        const auto start = std::chrono::steady_clock::now();
        result.mesh = NavMeshData::fromTileData(*tile, settings, result.error);
        result.milliseconds = millisecondsSince(start);
        result.fromCache = true;
        return result;
    }
    std::vector<unsigned char> tile;
    NavBakeResult result = bakeWithTile(input, settings, tile);
    // Failed bakes are not kept, so the same input is tried and reported again next time. key and
    // tile are moved from and must not be used afterwards.
    if (result.mesh) cache.store(std::move(key), std::move(tile));
    return result;
}

void clearBakeCache() {
    NavBakeCache::instance().clear();
}

} // namespace engine::nav
