#include "interaction/RayCastingObjects.h"

namespace game {

void RayCastingObjects::OnclickPicknDrops() {}

void RayCastingObjects::ThrowObjects() {}

void RayCastingObjects::RemovingRigidBody() {}

void RayCastingObjects::OnClickHittingOthers() {}

void RayCastingObjects::NormRangeTo5() {}

void RayCastingObjects::OnClickDistructibles() {}

} // namespace game
