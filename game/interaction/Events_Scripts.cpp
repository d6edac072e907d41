#include "interaction/Events_Scripts.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<Events_Scripts> eventsTable("Events_Scripts", [](auto& t) {
    t.field("Discriptions", &Events_Scripts::Discriptions);
    t.field("discOuter", &Events_Scripts::discOuter);
    t.field("hitBlodImg", &Events_Scripts::hitBlodImg);
    t.classField("heIsCmngCntr", &Events_Scripts::heIsCmngCntr);
    t.classField("bloodScrnContr", &Events_Scripts::bloodScrnContr);
    t.classField("jailCounter", &Events_Scripts::jailCounter);
    t.method("OnClick_DiscPopIN", &Events_Scripts::OnClick_DiscPopIN);
    t.method("OnClick_DiscPopOut", &Events_Scripts::OnClick_DiscPopOut);
    t.method("Onclick_Close_All_Events", &Events_Scripts::Onclick_Close_All_Events);
});
} // namespace

// The disc and the panels are built with the HUD.
void Events_Scripts::OnClick_DiscPopIN() {}

void Events_Scripts::OnClick_DiscPopOut() {}

void Events_Scripts::Onclick_Close_All_Events() {}

} // namespace game
