#include "interaction/Events_Scripts.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<Events_Scripts> eventsTable("Events_Scripts", [](auto& t) {
    t.field("Discriptions", &Events_Scripts::Discriptions);
    t.field("discOuter", &Events_Scripts::discOuter);
    t.classField("jailCounter", &Events_Scripts::jailCounter);
});
} // namespace

} // namespace game
