#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace game {

// The objective pointer's distance meter. For now the fields the interaction hub reaches; the meter itself
// comes with the HUD.
class WayPointerController : public engine::Behaviour {
public:
    engine::Handle<engine::Text> meter;
    // 1: the meter is updated every frame.
    static inline int PointerControler = 0;
};

} // namespace game
