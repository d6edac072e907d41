#include "engine/scene/Component.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scene/Lifecycle.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::world() const { return owner_->scene().world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::componentChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

std::uint32_t registeredTypeId(std::type_index type) {
    const ClassInfo* info = ClassRegistry::instance().find(type);
    return info ? info->typeId : 0;
}

} // namespace engine
