#include "interaction/WayPointerController.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<WayPointerController> pointerTable("WayPointerController", [](auto& t) {
    t.field("meter", &WayPointerController::meter);
    t.classField("PointerControler", &WayPointerController::PointerControler);
});
} // namespace

} // namespace game
