/*
 * Shows two ways to act over time: a delayed call by name and a looping routine, both set going in
 * Start. The class table at the end exposes the counters and the method by name.
 */
#include "Beacon.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"

void Beacon::Start() {
    ++beaconsStarted;
    // This string must match the name given to t.method below.
    invoke("Flash", flashDelay);
    startRoutine(pulse());
}

void Beacon::Flash() {
    ++flashes;
    engine::Log::info("beacon " + gameObject().name() + " flashed");
}

engine::Routine Beacon::pulse() {
    for (;;) {
        // Read anew on each round, so a changed interval applies from the next wait. The first
        // pulse comes after one full wait.
        co_await engine::wait(pulseSeconds);
        ++pulses;
    }
}

namespace {
const engine::ClassTable<Beacon> beaconTable("Beacon", [](auto& t) {
    t.field("flashDelay", &Beacon::flashDelay);
    t.field("pulseSeconds", &Beacon::pulseSeconds);
    t.field("flashes", &Beacon::flashes);
    t.field("pulses", &Beacon::pulses);
    t.method("Flash", &Beacon::Flash);
    t.classField("beaconsStarted", &Beacon::beaconsStarted);
});
} // namespace
