#include "interaction/RayCastingObjects.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<RayCastingObjects> rayCastingTable("RayCastingObjects", [](auto& t) {
    t.field("allMusicSources", &RayCastingObjects::allMusicSources);
    t.field("all_Doors", &RayCastingObjects::all_Doors);
    t.classField("makeItFALSE", &RayCastingObjects::makeItFALSE);
    t.method("Gui_ON", &RayCastingObjects::Gui_ON);
});
} // namespace

void RayCastingObjects::Gui_ON() {}

} // namespace game
