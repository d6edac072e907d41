#pragma once

#include "engine/core/Assert.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tag.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// A named, tagged scene object with a transform and components. Objects are owned by their scene; create
// them through Scene::createObject or Instantiate, remove them with Destroy.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Game code keeps the tags it tests as Tag constants; the names are for data, the console and messages.
    Tag tagId() const { return tag_; }
    const std::string& tag() const { return tag_.name(); }
    void setTag(Tag tag) { tag_ = tag; }
    void setTag(std::string_view tag) { tag_ = Tag(tag); }
    bool compareTag(Tag tag) const { return tag_ == tag; }
    bool compareTag(std::string_view tag) const { return tag_.name() == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs Awake / OnEnable or OnDisable on the behaviours of every object whose hierarchy state changes.
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    // "/House/Door 3/Hinge", or "//Name" for objects surviving scene loads.
    std::string path() const;
    bool isDestroyed() const { return destroyed_; }

    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component), RegisteredClass<T>::info);
        return ref;
    }
    // Adopts a component made elsewhere (a class table's factory) as an instance of `info`.
    Component& addComponent(std::unique_ptr<Component> component, const ClassInfo* info);

    // Registered classes are told by their type ids; other types (interfaces, unregistered bases) by RTTI.
    template <class T> T* getComponent() const {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (const std::uint32_t typeId = typeIdOf<T>()) {
                for (auto& component : components_)
                    if (component->isOfType(typeId)) return static_cast<T*>(component.get());
                return nullptr;
            }
        }
        for (auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
    // The component of that class that this object is known to have: a missing one is a programming error.
    template <class T> T& get() const {
        T* component = getComponent<T>();
        HH_ASSERT(component, "a component this object must have is missing");
        return *component;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> found;
        if constexpr (std::is_base_of_v<Component, T>) {
            if (const std::uint32_t typeId = typeIdOf<T>()) {
                for (auto& component : components_)
                    if (component->isOfType(typeId)) found.push_back(static_cast<T*>(component.get()));
                return found;
            }
        }
        for (auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        return found;
    }
    // Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Transform;
    friend class ComponentIndex;

    bool sceneIsLive() const;
    void attach(std::unique_ptr<Component> component, const ClassInfo* info);
    static void assignClass(Component& component, const ClassInfo* declared);
    void refreshHierarchyState(bool parentActive);
    // The hierarchy state, and with it whether the scene's class index lists this object's components.
    void setHierarchyState(bool active);
    void markDestroyed();
    void updateIndexEntries();

    std::string name_;
    Tag tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // false until its scene activates it
    bool destroyed_ = false;
    Scene* scene_ = nullptr;
    std::uint32_t sceneOrder_ = 0;      // place in its scene, in the order objects entered it
    std::uint32_t nextAttachOrder_ = 1; // the transform is 0
    Transform* transform_ = nullptr;    // components_[0]
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (Transform* child : transform_->children())
        if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* own : getComponents<T>()) found.push_back(own);
    for (Transform* child : transform_->children())
        for (T* below : child->gameObject().getComponentsInChildren<T>(includeInactive)) found.push_back(below);
    return found;
}

} // namespace engine
