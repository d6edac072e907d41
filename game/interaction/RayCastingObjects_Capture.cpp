#include "interaction/RayCastingObjects.h"

namespace game {

void RayCastingObjects::Gui_OFF() {}

void RayCastingObjects::Gui_ON() {}

void RayCastingObjects::SwitchigLerpCam() {}

void RayCastingObjects::Hit_Punch_Lough_Sound() {}

void RayCastingObjects::PlayerFallAnim() {}

void RayCastingObjects::LaughingAnimationChp2() {}

void RayCastingObjects::FadingIn() {}

void RayCastingObjects::FadeingOut() {}

void RayCastingObjects::CloseThings() {}

void RayCastingObjects::HandGuiDummy() {}

} // namespace game
