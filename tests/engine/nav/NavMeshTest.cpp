/*
 * Bakes small scenes of boxes and triangles into navigation meshes and checks what the meshes
 * answer: paths between two points, and the nearest mesh point within a radius. Most tests build a
 * NavBakeInput, pass it through bakeOrFail and query the mesh, with distances chosen so that just
 * one surface could give the wrong answer. The sampling cases share a single mesh baked for their
 * suite. The error cases call the bake directly and look for a fragment of its message, and the
 * last test compares cached bakes, clearing the shared cache before and after.
 */
#include "NavTestGeometry.h"
#include "engine/nav/NavBake.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <limits>

namespace {

using engine::NavArea;
using engine::NavBakeInput;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavPathStatus;
using nav_test::box;

// A failed bake is recorded with its message but still returns a null mesh, because a fatal gtest
// assertion cannot be used in a function that returns a value. Callers therefore assert the mesh
// before they use it. The explicit move is needed since a member of a local is not moved out
// implicitly.
std::unique_ptr<engine::NavMeshData> bakeOrFail(const NavBakeInput& input) {
    engine::NavBakeResult result = engine::nav::bake(input);
    EXPECT_TRUE(result.mesh) << result.error;
    return std::move(result.mesh);
}

// Where a path segment crosses the plane x = 0, the z of the crossing.
bool crossesWallPlaneBelow(const NavMeshPath& path, float z) {
    // Starting at 1 pairs each corner with the one before it, so a path of fewer than two corners
    // has no segment and gives false.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const glm::vec3 a = path.corners[i - 1];
        const glm::vec3 b = path.corners[i];
        // Both ends on the same side means no crossing, and x = 0 itself counts as the right side.
        // The skip also keeps the division below from being by zero, as a.x and b.x must differ
        // once their sides do.
        if ((a.x < 0.0f) == (b.x < 0.0f)) continue;
        // The fraction of the way from a to b at which x reaches 0: from x = -1 to x = 3 it is -1
        // / -4 = 0.25, so z is taken a quarter of the way along.
        const float t = a.x / (a.x - b.x);
        if (a.z + (b.z - a.z) * t < z) return true;
    }
    return false;
}

TEST(NavMeshTest, PathGoesAroundTheWallThroughTheGap) {
    auto mesh = bakeOrFail(nav_test::floorWithWall());
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    ASSERT_TRUE(mesh->calculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavArea::allAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // A straight line has two corners, so a detour needs at least one more between the start and
    // the goal.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -5.0f, 0.05f);
    EXPECT_NEAR(path.corners.back().x, 5.0f, 0.05f);
    // The wall ends at z = 6 and the mesh keeps its distance from it, so a proper crossing lies
    // beyond z = 6.3. A lower one would go through the wall or scrape its end.
    EXPECT_FALSE(crossesWallPlaneBelow(path, nav_test::kWallEndZ + 0.3f)) << "the path cuts through the wall";
    // Around the wall's end: at least 2 * hypot(5, 6) long, against 10 straight through.
    EXPECT_GT(path.length(), 15.5f);
    for (const glm::vec3& corner : path.corners)
        EXPECT_NEAR(corner.y, 0.0f, 0.15f);
}

TEST(NavMeshTest, UnreachableTargetGivesPartialPathAndOffMeshStartFails) {
    NavBakeInput input = nav_test::floorWithWall();
    // A closed pen of 4 x 4 m in the right half.
    input.boxes.push_back(box({5.0f, 1.0f, -2.0f}, {2.1f, 1.0f, 0.1f}));
    // The 2.1 m half lengths make the four walls overlap at the corners: this one spans x = 2.9 to
    // 7.1, while the side walls stand at x = 3 and x = 7. With any gap there the goal could be
    // reached and the path would be complete.
    input.boxes.push_back(box({5.0f, 1.0f, 2.0f}, {2.1f, 1.0f, 0.1f}));
    input.boxes.push_back(box({3.0f, 1.0f, 0.0f}, {0.1f, 1.0f, 2.1f}));
    input.boxes.push_back(box({7.0f, 1.0f, 0.0f}, {0.1f, 1.0f, 2.1f}));
    auto mesh = bakeOrFail(input);
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    ASSERT_TRUE(mesh->calculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavArea::allAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    // The goal is the pen's centre and the outer faces of its walls are 2.1 m away, so a path that
    // stops outside ends more than 1.5 m short of it.
    EXPECT_GT(glm::distance(path.corners.back(), glm::vec3(5.0f, 0.0f, 0.0f)), 1.5f);

    // The start is 20 m above the floor, too far to be placed on the mesh. The path object still
    // holds the corners of the partial path, so this also checks that a failed call empties it.
    EXPECT_FALSE(mesh->calculatePath({-5.0f, 20.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, NavArea::allAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

// One query against the shared mesh and its expected outcome; the text goes into the failure
// messages to tell the cases apart.
struct SampleCase {
    const char* what;
    glm::vec3 point;
    float maxDistance;
    bool found;
    glm::vec3 expected; // checked when found
};

// The mesh is static so that it is baked once for the suite and not again for each case. The cases
// only query it, so their order does not matter, and it is released when the suite ends.
class NavMeshSampleTest : public testing::TestWithParam<SampleCase> {
protected:
    static void SetUpTestSuite() { mesh_ = engine::nav::bake(nav_test::floorWithWall()).mesh; }
    static void TearDownTestSuite() { mesh_.reset(); }
    static inline std::unique_ptr<engine::NavMeshData> mesh_;
};

TEST_P(NavMeshSampleTest, FindsTheNearestPointWithinRange) {
    ASSERT_TRUE(mesh_);
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    // The range is measured in three dimensions. From (0.05, 0.5, 0) to the mesh edge at (0.6, 0,
    // 0) is about 0.74 m, within a range of 1; from x = 0 it is about 0.78 m, beyond 0.3. The 0.05
    // offset also settles which side of the wall is nearer: 0.55 m across to the right against
    // 0.65 m to the left.
    ASSERT_EQ(mesh_->samplePosition(c.point, c.maxDistance, NavArea::allAreas, hit), c.found) << c.what;
    // The flag in the hit has to agree with the return value on a miss too, so it is checked
    // before the early return; the other fields are compared only when a point was found.
    EXPECT_EQ(hit.hit, c.found);
    if (!c.found) return;
    EXPECT_NEAR(hit.position.x, c.expected.x, 0.15f) << c.what;
    EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f) << c.what;
    EXPECT_NEAR(hit.position.z, c.expected.z, 0.15f) << c.what;
    // The reported distance must belong to the reported position, not to the rounded expected one,
    // hence the much tighter tolerance than for the coordinates.
    EXPECT_NEAR(hit.distance, glm::distance(c.point, hit.position), 1e-4f);
    EXPECT_LE(hit.distance, c.maxDistance);
    EXPECT_EQ(hit.mask, NavArea::maskOf(NavArea::walkable));
}

// The wall (0.1 m half thick, one cell each side once voxelised) keeps agents 0.35 m off, rounded up to
// whole cells: the mesh edge lies at x = 0.6.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshSampleTest,
    testing::Values(
        SampleCase{"above the floor, in range", {-3.0f, 1.0f, 2.0f}, 2.0f, true, {-3.0f, 0.0f, 2.0f}},
        SampleCase{"above the floor, out of range", {-3.0f, 3.0f, 2.0f}, 2.0f, false, {}},
        SampleCase{"inside the wall, in range", {0.05f, 0.5f, 0.0f}, 1.0f, true, {0.6f, 0.0f, 0.0f}},
        SampleCase{"inside the wall, out of range", {0.0f, 0.5f, 0.0f}, 0.3f, false, {}},
        SampleCase{"beside the floor, in range", {11.0f, 0.0f, 0.0f}, 2.0f, true, {9.65f, 0.0f, 0.0f}},
        SampleCase{"far from everything", {40.0f, 0.0f, 40.0f}, 5.0f, false, {}},
        SampleCase{"on the wall's top", {0.0f, 2.6f, 0.0f}, 0.5f, false, {}}));

TEST(NavMeshTest, SolidBoxHasNoFloorInsideAndSmallTopsAreDropped) {
    NavBakeInput input;
    input.boxes.push_back(box({0.0f, -0.1f, 0.0f}, {10.0f, 0.1f, 10.0f}));
    input.boxes.push_back(box({0.0f, 1.5f, 0.0f}, {3.0f, 1.5f, 3.0f})); // a 6 x 3 x 6 m block
    input.boxes.push_back(box({6.0f, 0.4f, 6.0f}, {0.5f, 0.4f, 0.5f})); // a table-sized block
    auto mesh = bakeOrFail(input);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    // The block covers 3 m each way from the centre and its top is 2.8 m above the point, so with
    // a range of 1 m only a floor left inside the block could be found.
    EXPECT_FALSE(mesh->samplePosition({0.0f, 0.2f, 0.0f}, 1.0f, NavArea::allAreas, hit))
        << "floor inside the block";
    EXPECT_TRUE(mesh->samplePosition({0.0f, 3.2f, 0.0f}, 0.5f, NavArea::allAreas, hit))
        << "the block's wide top";
    // The table's top is at y = 0.8, 0.1 m below the point, while the floor is 0.9 m below. A
    // range of 0.3 m reaches the top alone, so a hit could not come from the floor.
    EXPECT_FALSE(mesh->samplePosition({6.0f, 0.9f, 6.0f}, 0.3f, NavArea::allAreas, hit)) << "the table's top";
}

TEST(NavMeshTest, AreasFollowTheBoxesAndMasksSelectThem) {
    NavBakeInput input;
    input.boxes.push_back(box({0.0f, -0.1f, 0.0f}, {5.0f, 0.1f, 5.0f}));
    // Covers z = 5 to 11 and so touches the floor, which ends at z = 5, at the same height. Only
    // the area tells the two apart.
    NavBakeInput::Box platform = box({0.0f, -0.1f, 8.0f}, {5.0f, 0.1f, 3.0f});
    platform.area = NavArea::jump;
    input.boxes.push_back(platform);
    NavBakeInput::Box blocked = box({-8.0f, -0.1f, 0.0f}, {3.0f, 0.1f, 5.0f});
    blocked.area = NavArea::notWalkable;
    input.boxes.push_back(blocked);
    auto mesh = bakeOrFail(input);
    ASSERT_TRUE(mesh);

    NavMeshHit hit;
    ASSERT_TRUE(mesh->samplePosition({0.0f, 0.0f, 8.0f}, 0.5f, NavArea::allAreas, hit));
    EXPECT_EQ(hit.mask, NavArea::maskOf(NavArea::jump));
    // Same point and range as the query above, but the nearest walkable floor is 3 m away at z =
    // 5, so the mask has to rule out the platform underfoot.
    EXPECT_FALSE(mesh->samplePosition({0.0f, 0.0f, 8.0f}, 0.5f, NavArea::maskOf(NavArea::walkable), hit));
    // With 5 m of range the walkable floor is reachable, and the answer must lie on its side of
    // the border and not on the nearer platform.
    ASSERT_TRUE(mesh->samplePosition({0.0f, 0.0f, 8.0f}, 5.0f, NavArea::maskOf(NavArea::walkable), hit));
    EXPECT_LE(hit.position.z, 5.01f);
    // The blocked box spans x = -11 to -5, so the nearest floor is 3 m off and a range of 1 m
    // could find only the blocked surface.
    EXPECT_FALSE(mesh->samplePosition({-8.0f, 0.0f, 0.0f}, 1.0f, NavArea::allAreas, hit));
    EXPECT_EQ(NavArea::fromName("Walkable"), 0);
    EXPECT_EQ(NavArea::fromName("Jump"), 2);
    EXPECT_EQ(NavArea::fromName("Lava"), -1);
}

TEST(NavMeshTest, TrianglesOfEitherWindingAreWalkableUnlessSteep) {
    NavBakeInput input;
    const glm::vec3 a{-5, 0, -5}, b{5, 0, -5}, c{5, 0, 5}, d{-5, 0, 5};
    // By the right-hand rule the first triangle's normal points down and the second's up. They
    // meet along the diagonal from a to c, and the two queries on the flat part land on opposite
    // sides of it, one in each triangle.
    input.triangles = {a, b, c, a, d, c}; // the second one winds the other way
    // A 60-degree slope beyond the floor.
    const float rise = 5.0f * std::tan(glm::radians(60.0f));
    const glm::vec3 e{5, 0, 5}, f{5, 0, 10}, g{10, rise, 10}, h{10, rise, 5};
    input.triangles.insert(input.triangles.end(), {e, f, g, e, g, h});
    auto mesh = bakeOrFail(input);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    EXPECT_TRUE(mesh->samplePosition({-3.0f, 0.5f, 3.0f}, 1.0f, NavArea::allAreas, hit));
    EXPECT_TRUE(mesh->samplePosition({3.0f, 0.5f, -3.0f}, 1.0f, NavArea::allAreas, hit));
    // The middle of the slope, about 4.3 m up, so the flat floor is out of the 1 m range and a hit
    // could only be on the slope.
    EXPECT_FALSE(mesh->samplePosition({7.5f, rise / 2.0f, 7.5f}, 1.0f, NavArea::allAreas, hit));
}

TEST(NavMeshTest, RotatedBoxBlocksWhereItStands) {
    NavBakeInput input;
    input.boxes.push_back(box({0.0f, -0.1f, 0.0f}, {10.0f, 0.1f, 10.0f}));
    NavBakeInput::Box wall = box({0.0f, 1.0f, 0.0f}, {6.0f, 1.0f, 0.1f});
    // Turning 45 degrees about y takes the wall's long axis from +x to the line x = -z, so (2, -2)
    // lies on the wall and (2, 2) is about 2.8 m away from it. An ignored rotation, or one applied
    // the other way, would fail one of the checks below.
    wall.rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    input.boxes.push_back(wall);
    auto mesh = bakeOrFail(input);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    EXPECT_FALSE(mesh->samplePosition({2.0f, 0.0f, -2.0f}, 0.3f, NavArea::allAreas, hit))
        << "on the diagonal";
    EXPECT_TRUE(mesh->samplePosition({2.0f, 0.0f, 2.0f}, 0.3f, NavArea::allAreas, hit)) << "across it";
}

// An input that the bake must refuse, with a fragment its message has to contain. Messages about
// one box give its index and source, so the cases that expect this name a source.
struct BadInputCase {
    const char* what;
    NavBakeInput input;
    const char* error;
};

class NavBakeErrorTest : public testing::TestWithParam<BadInputCase> {};

// Matches part of the message only, so the rest of the wording may change as long as the fragment
// stays.
TEST_P(NavBakeErrorTest, FailsWithAMessageNamingTheProblem) {
    const BadInputCase& c = GetParam();
    engine::NavBakeResult result = engine::nav::bake(c.input);
    EXPECT_FALSE(result.mesh) << c.what;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << ": " << result.error;
}

// Makes an input of a single box, so that box is the only thing the bake can object to.
NavBakeInput withBox(NavBakeInput::Box b) {
    NavBakeInput input;
    input.boxes.push_back(b);
    return input;
}

// Works on its own copy of the box and returns it, so it can be nested inside withBox in the case
// list.
NavBakeInput::Box withArea(NavBakeInput::Box b, int area) {
    b.area = area;
    return b;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, NavBakeErrorTest,
    testing::Values(
        BadInputCase{"nothing", {}, "no static geometry"},
        BadInputCase{"a NaN centre", withBox(box({kNaN, 0, 0}, {1, 1, 1}, "/Crate")),
                     "box 0 (/Crate): position"},
        BadInputCase{"a negative size", withBox(box({0, 0, 0}, {1, -1, 1}, "/Crate")),
                     "box 0 (/Crate): size"},
        BadInputCase{"an unknown area", withBox(withArea(box({0, 0, 0}, {1, 1, 1}), 40)), "area 40"},
        BadInputCase{"a huge floor", withBox(box({0, 0, 0}, {5000, 0.1f, 5000}, "/Sea")), "too much"},
        BadInputCase{"a doorway of negative size",
                     [] {
                         // The floor is valid, which leaves the doorway as the only fault; its
                         // negative half extent along z is what the message must report.
                         NavBakeInput input = withBox(box({0, -0.1f, 0}, {5, 0.1f, 5}));
                         input.areaVolumes.push_back(box({0, 1, 0}, {1, 1, -0.5f}, "/Door"));
                         return input;
                     }(),
                     "area volume 0 (/Door): size"},
        BadInputCase{"a lone corner", NavBakeInput{{}, {glm::vec3(0.0f)}, {}}, "in threes"},
        BadInputCase{"a vertical wall only", withBox(box({0, 1, 0}, {0.1f, 1, 5})),
                     "no surface is walkable"}));

TEST(NavMeshTest, BakesAreReusedFromTheCacheByTheirInput) {
    // The cache outlives a single test, so an entry left by an earlier one would make the first
    // bake here come from the cache.
    engine::nav::clearBakeCache();
    const NavBakeInput input = nav_test::floorWithWall();
    engine::NavBakeResult first = engine::nav::bakeCached(input);
    engine::NavBakeResult second = engine::nav::bakeCached(input);
    ASSERT_TRUE(first.mesh && second.mesh);
    EXPECT_FALSE(first.fromCache);
    EXPECT_TRUE(second.fromCache);
    EXPECT_EQ(first.mesh->polygonCount(), second.mesh->polygonCount());

    NavBakeInput moved = input;
    // Box 1 is the wall. Moving it half a metre leaves the number of boxes unchanged, so the
    // lookup must depend on their values and not just their count.
    moved.boxes[1].center.z += 0.5f;
    EXPECT_FALSE(engine::nav::bakeCached(moved).fromCache);
    engine::NavBakeSettings finer;
    // Same geometry with another cell size: the settings must be part of what identifies a cached
    // bake.
    finer.cellSize = 0.1f;
    EXPECT_FALSE(engine::nav::bakeCached(input, finer).fromCache);
    engine::nav::clearBakeCache();
}

} // namespace
