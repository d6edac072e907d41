#include "engine/scene/GameObject.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "scene/Lifecycle.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform->classInfo_ = ClassRegistry::instance().find(typeid(Transform));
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
    for (auto& component : components_) {
        for (const ClassInfo* c = component->classInfo(); c; c = c->base)
            if (c == &info) return component.get();
    }
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component, std::type_index type) {
    Component& c = *component;
    c.owner_ = this;
    c.classInfo_ = ClassRegistry::instance().find(type);
    components_.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) {
        behaviour->executionOrder_ = c.classInfo_ ? c.classInfo_->executionOrder : 0;
        scene_->host().behaviourAdded(*behaviour);
    }
    if (activeInHierarchy_) Lifecycle::componentChanged(c);
}

} // namespace engine
