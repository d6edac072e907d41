/*
 * Registers ProbeLamp's bulbs field and five of its methods under string names through a static
 * table object, which makes them reachable by name; Light also counts its calls and notes the
 * frame of each.
 */
#include "reflect/support/ProbeLamp.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"

namespace reflect_testing {

void ProbeLamp::Light() {
    ++lit;
    litOnFrames.push_back(time().frameCount());
}

namespace {

const engine::ClassTable<ProbeLamp> lampTable("ProbeLamp", [](auto& t) {
    t.field("bulbs", &ProbeLamp::bulbs)
        .needs(2)
        .needsAt({1}, typeid(ProbeLamp))
        .needsIn("BulbsFilled", 3);
    t.method("Light", &ProbeLamp::Light);
    t.method("Dim", &ProbeLamp::Dim);
    t.method("Aim", &ProbeLamp::Aim);
    t.method("Tune", &ProbeLamp::Tune);
    t.method("Pair", &ProbeLamp::Pair);
});

} // namespace
} // namespace reflect_testing
