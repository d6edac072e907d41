/*
 * Answers a component's questions through its owning object and reports changes of its enabled
 * flag to Lifecycle, which runs the hooks. It also holds the process-wide resolver that settles a
 * component's class and lineage.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::world() const { return owner_->scene().world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::componentChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

namespace {
ComponentClassResolver componentClassResolver = nullptr; // constant-initialised: set during static init
} // namespace

void setComponentClassResolver(ComponentClassResolver resolver) { componentClassResolver = resolver; }

// Until a resolver is set, a component keeps the class it was declared with and an empty lineage.
ComponentClass resolveComponentClass(const Component& component, const ClassInfo* declared) {
    return componentClassResolver ? componentClassResolver(component, declared) : ComponentClass{declared, {}};
}

} // namespace engine
