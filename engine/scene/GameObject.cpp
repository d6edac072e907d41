#include "engine/scene/GameObject.h"

#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "world/BehaviourList.h"
#include "scene/Lifecycle.h"

namespace engine {
namespace {

std::size_t depthOf(const ClassInfo& info) {
    std::size_t depth = 0;
    for (const ClassInfo* c = &info; c; c = c->base) ++depth;
    return depth;
}

// The registered class a code-only component takes its type ids from: the most derived one it is an
// instance of.
const ClassInfo* nearestRegisteredBase(const Component& component) {
    const ClassInfo* nearest = nullptr;
    for (const ClassInfo* info : ClassRegistry::instance().all())
        if (info->isInstance && info->isInstance(component) && (!nearest || depthOf(*info) > depthOf(*nearest)))
            nearest = info;
    return nearest;
}

// Type ids follow the class tables, not the C++ classes: a class table that leaves out its registered base
// (inherits<Base>()) would make type tests disagree with dynamic_cast. Checked on the first component of
// each class.
bool lineageAgreesWithRtti(const Component& component) {
    for (const ClassInfo* info : ClassRegistry::instance().all())
        if (info->isInstance && info->isInstance(component) != component.isOfType(info->typeId)) return false;
    return true;
}

bool firstOfItsClass(std::uint32_t typeId) {
    static std::vector<bool> seen;
    if (typeId >= seen.size()) seen.resize(typeId + 1);
    if (seen[typeId]) return false;
    seen[typeId] = true;
    return true;
}

} // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    assignClass(*transform, typeid(Transform));
    transform->awoken_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    Lifecycle::hierarchyChanged(*this, parent ? parent->gameObject().activeInHierarchy() : sceneIsLive());
}

void GameObject::refreshHierarchyState(bool parentActive) { Lifecycle::hierarchyChanged(*this, parentActive); }

void GameObject::setHierarchyState(bool active) {
    activeInHierarchy_ = active;
    updateIndexEntries();
}

void GameObject::markDestroyed() {
    destroyed_ = true;
    updateIndexEntries();
}

void GameObject::updateIndexEntries() {
    if (!scene_) return;
    const bool listed = activeInHierarchy_ && !destroyed_;
    for (const auto& component : components_) {
        if (listed) scene_->index_.insert(*component);
        else scene_->index_.erase(*component);
    }
}

bool GameObject::sceneIsLive() const { return scene_ && scene_->live_; }

std::string GameObject::path() const {
    std::string path;
    for (const Transform* t = transform_; t; t = t->parent()) path.insert(0, "/" + t->gameObject().name());
    return scene_ && scene_->isPersistent() ? "/" + path : path;
}

Component* GameObject::addComponent(const ClassInfo& info) {
    if (!info.factory) return nullptr;
    std::unique_ptr<Component> component = info.factory();
    Component* raw = component.get();
    attach(std::move(component), info.type);
    return raw;
}

Component* GameObject::getComponent(const ClassInfo& info) const {
    for (auto& component : components_)
        if (component->isOfType(info.typeId)) return component.get();
    return nullptr;
}

void GameObject::assignClass(Component& component, std::type_index type) {
    component.classInfo_ = ClassRegistry::instance().find(type);
    const ClassInfo* kind = component.classInfo_ ? component.classInfo_ : nearestRegisteredBase(component);
    HH_ASSERT(!kind || depthOf(*kind) <= Component::kLineageDepth,
              "registered classes derive at most four deep (Component::kLineageDepth)");
    std::size_t depth = 0;
    for (const ClassInfo* c = kind; c && depth < Component::kLineageDepth; c = c->base)
        component.lineage_[depth++] = c->typeId;
    if (kind && firstOfItsClass(kind->typeId))
        HH_ASSERT(lineageAgreesWithRtti(component), "a registered class derives from a registered class its table "
                                                    "does not name with inherits<Base>()");
}

void GameObject::attach(std::unique_ptr<Component> component, std::type_index type) {
    Component& c = *component;
    c.owner_ = this;
    c.attachOrder_ = nextAttachOrder_++;
    assignClass(c, type);
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !destroyed_ && scene_) scene_->index_.insert(c);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) {
        behaviour->executionOrder_ = c.classInfo_ ? c.classInfo_->executionOrder : 0;
        Engine::current().behaviours().add(*behaviour);
    }
    if (activeInHierarchy_) Lifecycle::componentChanged(c);
}

} // namespace engine
