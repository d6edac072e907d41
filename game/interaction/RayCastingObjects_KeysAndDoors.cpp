#include "interaction/RayCastingObjects.h"

namespace game {

void RayCastingObjects::OnclickHitOnGameObjects(int) {}

engine::Routine RayCastingObjects::CallObjectiveClearScreen() {
    co_return;
}

void RayCastingObjects::BabySeenActions() {}

void RayCastingObjects::InvokingBabyCam() {}

} // namespace game
