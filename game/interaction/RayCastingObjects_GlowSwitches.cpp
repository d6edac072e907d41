#include "interaction/RayCastingObjects.h"

namespace game {

void RayCastingObjects::OnclickGlowBtns() {}

} // namespace game
