/*
 * Turns trigger callbacks into log lines and running totals, which the class table exposes by
 * name. The totals count events, not distinct objects: a collider that enters twice adds two.
 */
#include "TriggerReporter.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"

void TriggerReporter::OnTriggerEnter(engine::Collider& other) {
    ++entered;
    engine::Log::info("trigger: enter " + other.gameObject().name());
}

void TriggerReporter::OnTriggerExit(engine::Collider& other) {
    ++left;
    engine::Log::info("trigger: leave " + other.gameObject().name());
}

namespace {
const engine::ClassTable<TriggerReporter> triggerReporterTable("TriggerReporter", [](auto& t) {
    t.field("entered", &TriggerReporter::entered);
    t.field("left", &TriggerReporter::left);
});
} // namespace
