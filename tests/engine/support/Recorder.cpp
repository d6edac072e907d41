/*
 * Describes two test behaviours to the engine's class registry through static tables that name
 * their fields and methods.
 */
#include "support/Recorder.h"

#include "engine/reflect/ClassRegistry.h"

namespace testing_support {
namespace {

const engine::ClassTable<Recorder> recorderTable("Recorder", [](auto& t) {
    t.field("label", &Recorder::label);
    t.field("calls", &Recorder::calls);
    t.field("target", &Recorder::target);
    t.field("points", &Recorder::points);
    // Static members go through classField and instance members through field; the journal is in
    // neither list.
    t.classField("classTarget", &Recorder::classTarget);
    t.method("Ping", &Recorder::Ping);
    t.method("Add", &Recorder::Add);
    t.classField("classCounter", &Recorder::classCounter);
});

const engine::ClassTable<EarlyRecorder> earlyTable("EarlyRecorder", [](auto& t) {
    t.template inherits<Recorder>();
    t.order(-100);
});

} // namespace
} // namespace testing_support
