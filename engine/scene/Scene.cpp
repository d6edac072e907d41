/*
 * Owns the objects of a scene in a flat list, while parent links alone form the tree. Each object
 * gets a rising order number on creation or adoption, so the list stays in scene order, and the
 * component index sorts by the same number. Destroyed objects stay in the list, marked, until
 * removeDestroyed frees them.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Behaviour.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex, SceneHost& host)
    : name_(std::move(name)), buildIndex_(buildIndex), host_(&host) {}

// Objects reaching here were either destroyed through the lifecycle already or never came alive (a scene
// whose file failed to load); either way the hook order must forget their behaviours.
Scene::~Scene() {
    for (const auto& object : objects_)
        for (auto* behaviour : object->getComponents<Behaviour>()) host_->behaviourRemoved(*behaviour);
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    ref.scene_ = this;
    ref.sceneOrder_ = nextObjectOrder_++;
    if (parent) {
        ref.transform_->parent_ = parent;
        parent->children_.push_back(ref.transform_);
    }
    // This files the transform in the index, so the scene and order number must be set by now.
    ref.setHierarchyState(parent ? parent->gameObject().activeInHierarchy() : live_);
    objects_.push_back(std::move(object));
    return ref;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->transform().parent() && !object->isDestroyed()) roots.push_back(object.get());
    return roots;
}

// Takes names without a leading slash, unlike what GameObject::path() returns. For Hull/Gun, each
// root named Hull is tried until one has a child Gun; below the root, only the first child of a
// given name is followed.
GameObject* Scene::findByPath(std::string_view path) const {
    if (path.empty()) return nullptr;
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& object : objects_) {
        if (object->transform().parent() || object->isDestroyed() || object->name() != first) continue;
        Transform* t = &object->transform();
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        while (t && !rest.empty()) {
            std::size_t next = rest.find('/');
            t = t->find(rest.substr(0, next));
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        }
        if (t) return &t->gameObject();
    }
    return nullptr;
}

// Hands over this one object, or null if it is not in the scene. Its children and transform links
// are left as they are.
std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    // This has to come before adopt gives the object a new order number, because the index finds
    // entries by the old one.
    for (const auto& component : owned->components()) index_.erase(*component);
    return owned;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneOrder_ = nextObjectOrder_++;
    object->updateIndexEntries();
    objects_.push_back(std::move(object));
}

// Frees a whole subtree without running any hook.
void Scene::discardUnstarted(GameObject& root) {
    std::vector<GameObject*> subtree{&root};
    // The list grows while it is walked, hence the index instead of iterators.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    for (GameObject* object : subtree) object->markDestroyed();
    // Otherwise the parent would keep a pointer to a freed transform among its children.
    root.transform().detachFromParent();
    hasDestroyed_ = true;
    removeDestroyed();
}

void Scene::removeDestroyed() {
    if (!hasDestroyed_) return;
    hasDestroyed_ = false;
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->isDestroyed(); }),
                   objects_.end());
}

} // namespace engine
