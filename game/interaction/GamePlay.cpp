#include "interaction/GamePlay.h"

#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"

#include <string>

namespace game {

namespace {
const engine::ClassTable<GamePlay> gamePlayTable("GamePlay", [](auto& t) {
    t.classField("counterBatteryLife", &GamePlay::counterBatteryLife);
    t.method("WatchVideoToGetFreeBatteryLife", &GamePlay::WatchVideoToGetFreeBatteryLife);
});
} // namespace

void GamePlay::WatchVideoToGetFreeBatteryLife() {
    engine::Prefs& prefs = engine::Engine::current().prefs();
    prefs.setFloat("LightLife" + std::to_string(prefs.getInt("Lights")), 1.0f);
}

} // namespace game
