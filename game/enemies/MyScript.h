#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class TouchDragField;
}

namespace game {

// Feeds the on-screen look area's drag into the first-person look of the player it sits on: the body turns
// by the horizontal drag, the camera tilts by minus the vertical drag, each by the controller's
// sensitivity.
class MyScript : public engine::Behaviour {
public:
    engine::Handle<engine::TouchDragField> touchField;

    void Update() override;
};

} // namespace game
