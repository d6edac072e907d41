/*
 * Owns a game object's components and tracks whether it is active. Switching it records only its
 * own flag; Lifecycle then walks the subtree and calls setHierarchyState on the objects whose
 * state changes, which puts their components into the scene's index or takes them out, before any
 * hook runs.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    assignClass(*transform, RegisteredClass<Transform>::info);
    // The transform does not go through attach; marked as awoken here, it has its onAwake skipped
    // by Lifecycle.
    transform->awoken_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    // A root has no parent to ask, so whether its scene has started takes that place.
    Lifecycle::hierarchyChanged(*this, parent ? parent->gameObject().activeInHierarchy() : sceneIsLive());
}

void GameObject::refreshHierarchyState(bool parentActive) { Lifecycle::hierarchyChanged(*this, parentActive); }

void GameObject::setHierarchyState(bool active) {
    activeInHierarchy_ = active;
    updateIndexEntries();
}

// activeInHierarchy_ keeps its value; destroyed_ alone takes the components out of the index and
// makes Lifecycle treat the object as inactive.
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

// Sized first and written from the end, so that a sound's record or a log line costs one allocation.
std::string GameObject::path() const {
    std::size_t length = scene_ && scene_->isPersistent() ? 1 : 0;
    for (const Transform* t = transform_; t; t = t->parent())
        length += 1 + t->gameObject().name().size();
    // The string starts as all slashes and only the names are written over it. For Gun under Hull
    // the length is 9: Gun goes to 6, Hull to 1, giving /Hull/Gun. A persistent scene has one more
    // slash in front.
    std::string path(length, '/');
    std::size_t end = length;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const std::string& name = t->gameObject().name();
        end -= name.size();
        path.replace(end, name.size(), name);
        --end; // its '/'
    }
    return path;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component, const ClassInfo* info) {
    Component& ref = *component;
    attach(std::move(component), info);
    return ref;
}

void GameObject::assignClass(Component& component, const ClassInfo* declared) {
    const ComponentClass resolved = resolveComponentClass(component, declared);
    component.classInfo_ = resolved.info;
    component.lineage_ = resolved.lineage;
}

// The order matters: the index needs the attach order and lineage, and the host must know a
// behaviour before componentChanged can run its Awake. A behaviour can be attached only once the
// object is in a scene.
void GameObject::attach(std::unique_ptr<Component> component, const ClassInfo* info) {
    Component& c = *component;
    c.owner_ = this;
    c.attachOrder_ = nextAttachOrder_++;
    assignClass(c, info);
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !destroyed_ && scene_) scene_->index_.insert(c);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) scene_->host().behaviourAdded(*behaviour);
    if (activeInHierarchy_) Lifecycle::componentChanged(c);
}

} // namespace engine
