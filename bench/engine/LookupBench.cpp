// Typed look-ups in a scene of 3,000 objects: each object has a renderer and a behaviour, one in a hundred
// a light, and the only camera is on the last object.
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/Engine.h"

#include <benchmark/benchmark.h>

namespace {

class Idle : public engine::Behaviour {};
const engine::ClassTable<Idle> idleTable("BenchIdle", [](auto&) {});

struct LookupScene {
    engine::Engine engine;
    engine::GameObject* last = nullptr;

    LookupScene() {
        engine::Scene& scene = engine.scenes().createScene("Bench");
        for (int i = 0; i < 3000; ++i) {
            engine::GameObject& object = scene.createObject("Object " + std::to_string(i));
            object.addComponent<engine::MeshRenderer>();
            object.addComponent<Idle>();
            if (i % 100 == 0) object.addComponent<engine::Light>();
            last = &object;
        }
        last->addComponent<engine::Camera>();
    }
};

void BM_FindOfType(benchmark::State& state) {
    LookupScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.engine.scenes().find<engine::Camera>());
}
BENCHMARK(BM_FindOfType);

void BM_FindAllOfType(benchmark::State& state) {
    LookupScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.engine.scenes().findAll<engine::Light>());
    state.counters["found"] = double(scene.engine.scenes().findAll<engine::Light>().size());
}
BENCHMARK(BM_FindAllOfType);

// Out of line, so that instruction counts per call can be read off a profile (valgrind --tool=callgrind).
template <class T> [[gnu::noinline]] T* componentOf(const engine::GameObject& object) {
    return object.getComponent<T>();
}

// A walker's every-frame question: a component it does not have (three to pass over).
void BM_GetComponentMissing(benchmark::State& state) {
    LookupScene scene;
    engine::GameObject& object = *scene.engine.scenes().find("Object 1");
    for (auto _ : state) benchmark::DoNotOptimize(componentOf<engine::Camera>(object));
}
BENCHMARK(BM_GetComponentMissing);

void BM_GetComponentLast(benchmark::State& state) {
    LookupScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.last->getComponent<engine::Camera>());
}
BENCHMARK(BM_GetComponentLast);

// The same miss for a type that is not a registered class (an abstract base): the RTTI walk.
void BM_GetComponentMissingByRtti(benchmark::State& state) {
    LookupScene scene;
    engine::GameObject& object = *scene.engine.scenes().find("Object 1");
    for (auto _ : state) benchmark::DoNotOptimize(componentOf<engine::Collider>(object));
}
BENCHMARK(BM_GetComponentMissingByRtti);

} // namespace
