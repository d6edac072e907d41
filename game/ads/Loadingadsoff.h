#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// On an ad message: removes its object again the ad controller's delay_in_ADs seconds of game time after it
// is enabled. The object is destroyed, not hidden, so the controller's field for it reads empty again and the
// next request can put the message up once more.
class Loadingadsoff : public engine::Behaviour {
public:
    void OnEnable() override;

private:
    engine::Routine removeAfterDelay();
};

} // namespace game
