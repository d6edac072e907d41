// The per-call cost of the engine's calls into game code: a hook, and a scheduled call by name.
#include "engine/reflect/ClassRegistry.h"
#include "engine/world/Engine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBehaviours = 10000;
constexpr float kFrame = 1.0f / 60.0f;

class Trivial : public engine::Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
const engine::ClassTable<Trivial> trivialTable("BenchTrivial", [](auto&) {});

// Calls itself again at once each time it fires, so every frame has one firing and one invoke per behaviour.
class Repeating : public engine::Behaviour {
public:
    int ticks = 0;
    void Start() override { invoke("Tick", 0.0f); }
    void Tick() {
        ++ticks;
        invoke("Tick", 0.0f);
    }
};
const engine::ClassTable<Repeating> repeatingTable("BenchRepeating",
                                                   [](auto& t) { t.method("Tick", &Repeating::Tick); });

template <class B> void frames(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().createScene("Bench");
    for (int i = 0; i < kBehaviours; ++i) scene.createObject("Object").addComponent<B>();
    for (int i = 0; i < 10; ++i) engine.step(kFrame);
    for (auto _ : state) engine.step(kFrame);
    state.counters["per behaviour"] = benchmark::Counter(
        kBehaviours, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One frame: FixedUpdate, Update and LateUpdate passes over 10,000 behaviours, of which only Update does
// anything.
void BM_FrameOf10000TrivialUpdates(benchmark::State& state) { frames<Trivial>(state); }
BENCHMARK(BM_FrameOf10000TrivialUpdates)->Unit(benchmark::kMicrosecond);

// The same frame with each behaviour's scheduled call fired and invoked again.
void BM_FrameOf10000ScheduledCalls(benchmark::State& state) { frames<Repeating>(state); }
BENCHMARK(BM_FrameOf10000ScheduledCalls)->Unit(benchmark::kMicrosecond);

} // namespace
