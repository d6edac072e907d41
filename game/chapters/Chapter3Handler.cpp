#include "chapters/Chapter3Handler.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<Chapter3Handler> chapter3Table("Chapter3Handler", [](auto& t) {
    t.field("barrel", &Chapter3Handler::barrel);
});
} // namespace

void Chapter3Handler::Start() {}

void Chapter3Handler::Update() {}

} // namespace game
