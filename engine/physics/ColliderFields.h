#pragma once

#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"

namespace engine {

// The settings every collider kind shares, for each kind's class table.
template <class T> void addColliderFields(ClassTable<T>& table) {
    table.property("center", &Collider::center, &Collider::setCenter);
    table.property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger);
}

} // namespace engine
