#include "chapters/GameComplete.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<GameComplete> gameCompleteTable("GameComplete", [](auto& t) {
    t.classField("finalDist", &GameComplete::finalDist);
});
} // namespace

} // namespace game
