#include "enemies/Chase_n_Punch_Script.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<Chase_n_Punch_Script> chaseTable("Chase_n_Punch_Script", [](auto& t) {
    // One runner per enemy variant; element 0 stands unused.
    t.field("enemyRunners", &Chase_n_Punch_Script::enemyRunners).needsAtIn("Levels", {1, 2, 3});
    t.method("Enable_CameraLerp", &Chase_n_Punch_Script::Enable_CameraLerp);
});
} // namespace

// The cut-scene's camera glide is built with the enemy rooms.
void Chase_n_Punch_Script::Enable_CameraLerp() {}

} // namespace game
