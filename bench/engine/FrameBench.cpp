// One frame of a scene of 200 behaviours doing the work a chapter's behaviours typically do each frame.
#include "support/AllocationCounter.h"

#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

namespace {

class TypicalWork : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> player;
    float activationDistance = 3.0f;
    int near = 0;
    int ticks = 0;
    int wakes = 0;

    // Two timers run side by side from here: a scheduled call each second and a coroutine that
    // wakes each quarter second.
    void Start() override {
        invoke("Tick", 1.0f);
        startRoutine(watch());
    }
    void Update() override {
        glm::vec3 here = transform().position();
        // An empty handle gives null, and the distance test is then skipped.
        if (engine::Transform* target = player.get())
            if (glm::distance(here, target->position()) < activationDistance) ++near;
        // The world position can be written back as the local one because the workers are created
        // without a parent.
        transform().setLocalPosition(here + glm::vec3(0.0f, 0.0f, 0.001f));
    }
    void Tick() {
        ++ticks;
        // Each firing schedules the next, so the call keeps repeating.
        invoke("Tick", 1.0f);
    }

private:
    engine::Routine watch() {
        for (;;) {
            co_await engine::wait(0.25f);
            ++wakes;
        }
    }
};

// The scheduled call is looked up by name, so Tick has to be registered under the same string that
// invoke() is given.
const engine::ClassTable<TypicalWork> table("BenchTypicalWork", [](auto& t) { t.method("Tick", &TypicalWork::Tick); });

void BM_FrameOf200Behaviours(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().createScene("Bench");
    engine::GameObject& player = scene.createObject("Player");
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& object = scene.createObject("Worker");
        // Rows of 20, one unit apart: worker 47 stands at x = 7, z = 2, the integer division
        // giving the row.
        object.transform().setPosition({float(i % 20), 0.0f, float(i / 20)});
        object.addComponent<TypicalWork>().player = &player.transform();
    }
    constexpr float frame = 1.0f / 60.0f;
    for (int i = 0; i < 120; ++i) engine.step(frame); // past the first-frame work and every first wait
    // Read after the warm-up, so that building the scene and its first two seconds stay out of the
    // average.
    std::uint64_t allocationsBefore = bench::allocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.step(frame);
        ++frames;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(double(bench::allocationCount() - allocationsBefore) / double(frames));
}
BENCHMARK(BM_FrameOf200Behaviours)->Unit(benchmark::kMicrosecond);

} // namespace
