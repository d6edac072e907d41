#include "enemies/MyScript.h"

#include "engine/input/FirstPersonController.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TouchDragField.h"

namespace game {

static const engine::ClassTable<MyScript> myScriptTable("MyScript", [](auto& t) {
    t.field("touchField", &MyScript::touchField);
});

// The controller takes the look after every Update, and the field keeps this frame's drag until after
// LateUpdate, so the copy made here is the one the controller turns by.
void MyScript::Update() {
    const engine::TouchDragField* field = touchField.get();
    auto* controller = gameObject().getComponent<engine::FirstPersonController>();
    if (field && controller) controller->setLookInput(field->drag());
}

} // namespace game
