// The things that happen now and then in a chapter's frame, one at a time, with the heap allocations each
// costs once it has happened before (the first time may size a list; that is not counted): a lamp
// switching its object off and on, a sound loop starting and stopping, a caption going up and down.
#include "support/AllocationCounter.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/PlatformSystems.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/world/Engine.h"
#include "engine/world/SceneManager.h"
#include "interaction/Captions.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A behaviour that listens to its object switching, as a chapter's lamp scripts and panels do.
class HearsSwitching : public engine::Behaviour {
public:
    int switches = 0;
    void OnEnable() override { ++switches; }
    void OnDisable() override { ++switches; }
};
const engine::ClassTable<HearsSwitching> hearsTable("BenchHearsSwitching", [](auto&) {});

// Runs `event` once before counting, so that lists it fills have their room.
template <class Event> void countPerEvent(benchmark::State& state, Event&& event) {
    event();
    const std::uint64_t before = bench::allocationCount();
    bench::traceAllocations(true);
    for (auto _ : state)
        event();
    bench::traceAllocations(false);
    state.counters["allocs/event"] =
        benchmark::Counter(double(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

std::unique_ptr<engine::Engine> platformEngine() {
    auto engine = std::make_unique<engine::Engine>();
    engine->setPrefs(engine::Prefs::inMemory());
    engine::installPlatformSystems(*engine, false);
    return engine;
}

// A flickering bulb: its object, with a light, a lamp shade, an animation player and two behaviours, and a
// child glow with a renderer and a behaviour of its own, switched off and on.
void LampSwitchingOffAndOn(benchmark::State& state) {
    auto engine = platformEngine();
    engine::Scene& scene = engine->scenes().createScene("Bench");
    engine::GameObject& lamp = scene.createObject("Lamp");
    lamp.addComponent<engine::Light>();
    lamp.addComponent<engine::MeshRenderer>();
    lamp.addComponent<engine::Animation>();
    lamp.addComponent<HearsSwitching>();
    lamp.addComponent<HearsSwitching>();
    engine::GameObject& glow = scene.createObject("Glow");
    glow.transform().setParent(&lamp.transform(), false);
    glow.addComponent<engine::MeshRenderer>();
    glow.addComponent<HearsSwitching>();
    engine->step(kFrame);
    countPerEvent(state, [&] {
        lamp.setActive(false);
        lamp.setActive(true);
    });
}
BENCHMARK(LampSwitchingOffAndOn);

// What a sound device's back-end does with a voice's start and stop on the main thread: hand them on.
class HandsOnOnly final : public engine::AudioBackend {
public:
    void start(const engine::VoiceStart& voice) override { benchmark::DoNotOptimize(voice.voice); }
    void update(engine::VoiceId voice, const engine::VoiceParams&) override { benchmark::DoNotOptimize(voice); }
    void stop(engine::VoiceId voice, bool) override { benchmark::DoNotOptimize(voice); }
};

// A hunter's footsteps loop starting and stopping as it comes in and out of hearing: `recorded:0` on a
// back-end that only hands the voice on (as the sound device's does), `recorded:1` on the silent back-end
// of headless runs, which keeps a record of every start and stop with the object's path and the clip name.
void SoundLoopStartingAndStopping(benchmark::State& state) {
    const bool recorded = state.range(0) != 0;
    auto engine = recorded ? platformEngine() : std::make_unique<engine::Engine>();
    if (!recorded)
        engine->addSystem(std::make_unique<engine::AudioSystem>(std::make_unique<HandsOnOnly>(), engine->time()));
    engine::Scene& scene = engine->scenes().createScene("Bench");
    engine::GameObject& hunter = scene.createObject("Hunter with footsteps");
    auto& source = hunter.addComponent<engine::AudioSource>();
    source.setClip(std::make_shared<const engine::AudioClip>("footsteps loop", 22050, 1,
                                                             std::vector<float>(22050, 0.0f)));
    source.setLoop(true);
    countPerEvent(state, [&] {
        source.play();
        source.stop();
    });
}
BENCHMARK(SoundLoopStartingAndStopping)->ArgName("recorded")->Arg(0)->Arg(1);

// A caption going up and, a frame later, down again (its box and text switched, its line written).
void CaptionGoingUpAndDown(benchmark::State& state) {
    auto engine = platformEngine();
    engine::Scene& scene = engine->scenes().createScene("Bench");
    engine::GameObject& holder = scene.createObject("Captions");
    auto& captions = holder.addComponent<game::Captions>();
    for (std::size_t i = 0; i < game::Captions::kLineCount; ++i) {
        engine::GameObject& box = scene.createObject("Line");
        box.transform().setParent(&holder.transform(), false);
        captions.lineBoxes.emplace_back(box);
        captions.lineTexts.emplace_back(box.addComponent<engine::Text>());
    }
    captions.showSeconds = kFrame / 2.0f;
    engine->step(kFrame);
    countPerEvent(state, [&] {
        game::Captions::show(engine->scenes(), "caption.hunter_steps");
        engine->step(kFrame);
    });
}
BENCHMARK(CaptionGoingUpAndDown);

} // namespace
