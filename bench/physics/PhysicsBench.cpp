#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/Engine.h"
#include "engine/store/Prefs.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

// An engine with physics and a 30 x 30 m floor carrying 300 boxes (walls, furniture) in a 20 x 15 grid.
class BenchWorld {
public:
    BenchWorld() : engine_(std::make_unique<Engine>()) {
        engine_->setPrefs(Prefs::inMemory());
        physics::install(*engine_);
        scene_ = &engine_->scenes().createScene("Bench");
        add("Floor", {0, -0.5f, 0}, {30, 1, 30});
        for (int i = 0; i < 299; ++i) {
            float x = -14.0f + 1.5f * float(i % 20);
            float z = -10.0f + 1.5f * float(i / 20);
            add("Box", {x, 0.5f + 0.25f * float(i % 3), z}, {0.6f, 1.0f + 0.5f * float(i % 3), 0.6f});
        }
    }

    GameObject& add(const char* name, glm::vec3 position, glm::vec3 size) {
        GameObject& object = scene_->createObject(name);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>().setSize(size);
        return object;
    }
    PhysicsSystem& physics() { return *engine_->system<PhysicsSystem>(); }
    Physics queries() const { return Physics(*engine_); }

private:
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
};

void allocationsPerIteration(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(double(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// A look ray as the game casts one every frame: from eye height, level, among the boxes.
void PhysicsRaycastAmong300Boxes(benchmark::State& state) {
    BenchWorld world;
    const float length = float(state.range(0));
    const Physics queries = world.queries();
    queries.syncTransforms();
    RaycastHit hit;
    int hits = 0;
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        hits += queries.raycast({-14.75f, 1.6f, -9.25f}, {1.0f, 0.0f, 0.02f}, length, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit.distance);
    }
    allocationsPerIteration(state, before);
    state.counters["hit"] = hits > 0 ? 1 : 0;
}
BENCHMARK(PhysicsRaycastAmong300Boxes)->Arg(3)->Arg(30);

// What every query pays first: checking 300 colliders against their transforms, none of them moved.
void PhysicsSyncUnmoved300(benchmark::State& state) {
    BenchWorld world;
    world.queries().syncTransforms();
    for (auto _ : state) world.queries().syncTransforms();
}
BENCHMARK(PhysicsSyncUnmoved300);

// One fixed step of the world above with 20 dynamic crates kept moving by a push each step.
void PhysicsFixedStep20Bodies(benchmark::State& state) {
    BenchWorld world;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 20; ++i) {
        GameObject& crate = world.add("Crate", {-13.0f + 1.4f * float(i), 4.0f, 12.0f}, glm::vec3(0.5f));
        bodies.push_back(&crate.addComponent<Rigidbody>());
    }
    PhysicsSystem& physics = world.physics();
    for (int i = 0; i < 100; ++i) physics.fixedStep(Time::kFixedDeltaTime); // let them land
    int n = 0;
    std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        float side = (n++ / 50) % 2 == 0 ? 1.0f : -1.0f;
        for (Rigidbody* body : bodies) body->addForce({0.0f, 0.0f, -8.0f * side});
        physics.fixedStep(Time::kFixedDeltaTime);
    }
    allocationsPerIteration(state, before);
}
BENCHMARK(PhysicsFixedStep20Bodies);

} // namespace
