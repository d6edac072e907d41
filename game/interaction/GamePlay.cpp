#include "interaction/GamePlay.h"

#include "ProgressKeys.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"

namespace game {

namespace {
const engine::ClassTable<GamePlay> gamePlayTable("GamePlay", [](auto& t) {
    t.field("objectveClear", &GamePlay::objectveClear);
    t.field("PlayScreen", &GamePlay::PlayScreen);
    t.field("Touch", &GamePlay::Touch);
    t.field("JoyStick", &GamePlay::JoyStick);
    t.classField("counterBatteryLife", &GamePlay::counterBatteryLife);
    t.method("WatchVideoToGetFreeBatteryLife", &GamePlay::WatchVideoToGetFreeBatteryLife);
});
} // namespace

void GamePlay::WatchVideoToGetFreeBatteryLife() {
    prefs().setFloat(keys::lightLife(prefs().getInt(keys::kLights)), 1.0f);
}

} // namespace game
