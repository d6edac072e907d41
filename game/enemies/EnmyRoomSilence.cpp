#include "enemies/EnmyRoomSilence.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<EnmyRoomSilence> enmyRoomTable("EnmyRoomSilence", [](auto& t) {
    t.field("enmySnorings", &EnmyRoomSilence::enmySnorings);
    t.field("jail2Door", &EnmyRoomSilence::jail2Door);
    t.classField("enmyAwknConter", &EnmyRoomSilence::enmyAwknConter);
    t.method("EnemyAwaken", &EnmyRoomSilence::EnemyAwaken);
    t.method("EnmyReplacementChap2", &EnmyRoomSilence::EnmyReplacementChap2);
});
} // namespace

// The room's wake-up and replacement are built with the enemy rooms.
void EnmyRoomSilence::EnemyAwaken() {}

void EnmyRoomSilence::EnmyReplacementChap2() {}

} // namespace game
