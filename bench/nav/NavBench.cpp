/*
 * Times navigation work on one generated house: baking its mesh, baking it again through the
 * cache, finding a path, sampling positions, moving agents and planning walks. The benchmarks get
 * their geometry from house(), whose boxes are fixed, so their figures describe the same building.
 * Those that query or walk bake the mesh before their timed loop, which keeps the baking out of
 * their results. The agent benchmarks also need an engine with the navigation system installed and
 * the mesh set before an agent is given a destination.
 */
#include "engine/nav/NavBake.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/world/Engine.h"
#include "engine/store/Prefs.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

using engine::NavBakeInput;

NavBakeInput::Box box(glm::vec3 center, glm::vec3 halfExtents) {
    NavBakeInput::Box b;
    b.center = center;
    b.halfExtents = halfExtents;
    return b;
}

// A 40 x 40 m storey of 16 rooms, 10 m square, each wall between two rooms with a 1.2 m door in its
// middle, and a bed, a table and a wardrobe in every room.
NavBakeInput house() {
    constexpr float half = 20.0f;
    constexpr float room = 10.0f;
    constexpr float wallHalfHeight = 1.4f;
    constexpr float wallHalfThickness = 0.1f;
    constexpr float doorHalfWidth = 0.6f;
    NavBakeInput input;
    // The floor's top face lies at y = 0 (centre -0.1, half height 0.1), the level where the walls
    // and furniture stand and the walks start.
    input.boxes.push_back(box({0.0f, -0.1f, 0.0f}, {half, 0.1f, half}));
    for (float side : {-half, half}) {
        input.boxes.push_back(box({side, wallHalfHeight, 0.0f}, {wallHalfThickness, wallHalfHeight, half}));
        input.boxes.push_back(box({0.0f, wallHalfHeight, side}, {half, wallHalfHeight, wallHalfThickness}));
    }
    // The length of wall between a room corner and the door: 5.0 - 0.6 = 4.4 m, despite the name
    // not a half extent; the boxes below halve it again.
    const float segmentHalf = room / 2.0f - doorHalfWidth;
    // Inner walls only, at -10, 0 and 10; the outer ones were added above. Each line serves as an
    // x for walls along z and as a z for walls along x.
    for (float line = -half + room; line < half; line += room) {
        for (float start = -half; start < half; start += room) {
            // The two centres are 2.2 and 7.8 m from the room's corner, so the pieces cover 0 to
            // 4.4 and 5.6 to 10 and leave the 1.2 m door between them.
            for (float offset : {segmentHalf / 2.0f, room - segmentHalf / 2.0f}) {
                const float along = start + offset;
                input.boxes.push_back(box({line, wallHalfHeight, along},
                                          {wallHalfThickness, wallHalfHeight, segmentHalf / 2.0f}));
                input.boxes.push_back(box({along, wallHalfHeight, line},
                                          {segmentHalf / 2.0f, wallHalfHeight, wallHalfThickness}));
            }
        }
    }
    for (float x = -half; x < half; x += room) {
        for (float z = -half; z < half; z += room) {
            input.boxes.push_back(box({x + 2.0f, 0.3f, z + 2.5f}, {1.0f, 0.3f, 1.5f}));  // bed
            input.boxes.push_back(box({x + 7.0f, 0.4f, z + 7.0f}, {0.6f, 0.4f, 0.5f}));  // table
            input.boxes.push_back(box({x + 8.8f, 1.0f, z + 2.0f}, {0.3f, 1.0f, 0.75f})); // wardrobe
        }
    }
    return input;
}

void NavBakeHouse(benchmark::State& state) {
    const NavBakeInput input = house();
    int polygons = 0;
    for (auto _ : state) {
        engine::NavBakeResult result = engine::nav::bake(input);
        if (!result.mesh)
            state.SkipWithError(result.error.c_str());
        else
            polygons = result.mesh->polygonCount();
        benchmark::DoNotOptimize(result);
    }
    // One floor, four outer walls, 48 wall pieces and 48 pieces of furniture make 101 boxes; a
    // change in either counter means that timings no longer compare with earlier ones.
    state.counters["polygons"] = polygons;
    state.counters["boxes"] = double(input.boxes.size());
}
BENCHMARK(NavBakeHouse)->Unit(benchmark::kMillisecond);

void NavBakeHouseFromCache(benchmark::State& state) {
    const NavBakeInput input = house();
    // The untimed first call does the bake, so the loop times repeated calls with an equal input.
    engine::nav::bakeCached(input);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::nav::bakeCached(input));
    // Leaves no cached mesh behind for benchmarks that run later in the same process.
    engine::nav::clearBakeCache();
}
BENCHMARK(NavBakeHouseFromCache)->Unit(benchmark::kMicrosecond);

// Corner room to corner room, through at least six doors.
void NavPathAcrossHouse(benchmark::State& state) {
    const auto mesh = engine::nav::bake(house()).mesh;
    engine::NavMeshPath path;
    for (auto _ : state) {
        mesh->calculatePath({-17.0f, 0.0f, -17.0f}, {17.0f, 0.0f, 17.0f}, engine::NavArea::allAreas, path);
        benchmark::DoNotOptimize(path);
    }
    state.counters["corners"] = double(path.corners.size());
    state.counters["metres"] = path.length();
}
BENCHMARK(NavPathAcrossHouse)->Unit(benchmark::kMicrosecond);

void NavSamplePosition(benchmark::State& state) {
    const auto mesh = engine::nav::bake(house()).mesh;
    engine::NavMeshHit hit;
    float x = -19.0f;
    for (auto _ : state) {
        // Moves the query 0.37 m each time, from -19 to about 19.11 and back to the start, so that
        // the samples cross rooms, walls and furniture instead of repeating one spot.
        x = x > 19.0f ? -19.0f : x + 0.37f;
        benchmark::DoNotOptimize(mesh->samplePosition({x, 1.0f, 3.3f}, 2.0f, engine::NavArea::allAreas, hit));
    }
}
BENCHMARK(NavSamplePosition)->Unit(benchmark::kMicrosecond);

// One frame of 20 agents walking across the house.
void NavAgentsFrame(benchmark::State& state) {
    engine::Engine engine;
    engine.setPrefs(engine::Prefs::inMemory());
    engine::Scene& scene = engine.scenes().createScene("Bench");
    engine::NavSystem& nav = engine::nav::install(engine);
    nav.setMesh(engine::nav::bake(house()).mesh);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& walker = scene.createObject("Walker");
        // Four columns 10 m apart and five rows 8 m apart: agent 0 starts at (-17, -17), agent 19
        // at (13, 15).
        walker.transform().setPosition({-17.0f + float(i % 4) * 10.0f, 0.0f, -17.0f + float(i / 4) * 8.0f});
        agents.push_back(&walker.addComponent<engine::NavMeshAgent>());
    }
    for (auto _ : state) {
        // Planning is kept off the clock: an agent without a path gets the point opposite its own
        // through the house's centre, (-17, -17) leading to (17, 17), and only the agents' frame
        // is timed.
        state.PauseTiming();
        for (engine::NavMeshAgent* agent : agents)
            if (!agent->hasPath()) agent->setDestination(-agent->transform().position());
        state.ResumeTiming();
        // Called directly rather than through an engine step, so that no other system's work
        // enters the time.
        nav.afterUpdate(1.0f / 60.0f);
    }
}
BENCHMARK(NavAgentsFrame)->Unit(benchmark::kMicrosecond);

// A walker planning a new walk, as a roaming hunter does each time it arrives: from a corner room to the
// far corner and to the corner beside it in turn; allocations per plan, once each walk was planned once.
void NavAgentPlansAWalk(benchmark::State& state) {
    engine::Engine engine;
    engine.setPrefs(engine::Prefs::inMemory());
    engine::Scene& scene = engine.scenes().createScene("Bench");
    engine::NavSystem& nav = engine::nav::install(engine);
    nav.setMesh(engine::nav::bake(house()).mesh);
    engine::GameObject& walker = scene.createObject("Walker");
    walker.transform().setPosition({-17.0f, 0.0f, -17.0f});
    auto& agent = walker.addComponent<engine::NavMeshAgent>();
    const glm::vec3 targets[] = {{17.0f, 0.0f, 17.0f}, {17.0f, 0.0f, -17.0f}};
    for (const glm::vec3& target : targets)
        agent.setDestination(target);
    std::size_t next = 0;
    // Read after the two warm-up plans, so that what they allocate is left out of the average.
    const std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(agent.setDestination(targets[next]));
        // Alternates between indices 0 and 1, so no plan has the same target as the one before it.
        next = 1 - next;
    }
    state.counters["allocs/plan"] =
        benchmark::Counter(double(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(NavAgentPlansAWalk)->Unit(benchmark::kMicrosecond);

} // namespace
