#include "enemies/EnmyRoomSilence.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<EnmyRoomSilence> enmyRoomTable("EnmyRoomSilence", [](auto& t) {
    // One sleeper per enemy variant; element 0 stands unused.
    t.field("enmySnorings", &EnmyRoomSilence::enmySnorings)
        .needsAtIn("Levels", {1, 2, 3})
        .needsAtIn("Chap3", {1, 2, 3});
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
