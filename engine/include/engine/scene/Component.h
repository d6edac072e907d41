#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstdint>

namespace engine {

class ClassInfo;
class Engine;

// The registered class of a C++ type and its type id, set by its class table at program start; null and 0 for
// a type no table registers (a code-only component). The scene reads them without asking the registry, which
// stands above it.
template <class T> struct RegisteredClass {
    static inline const ClassInfo* info = nullptr;
    static inline std::uint32_t typeId = 0;
};
class GameObject;
class Transform;

// Something attached to a game object: the transform, an engine component (collider, audio source,
// renderer...) or a behaviour of the game. Engine components take part in the object's life through the
// on* notifications; the game's hooks are on Behaviour.
class Component : public Object {
public:
    // How many registered classes deep a component's class may derive (its own included).
    static constexpr std::size_t kLineageDepth = 4;

    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The engine running the scene this component is in.
    Engine& world() const;

    // Components without an enabled flag of their own (Transform, Rigidbody) report true.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The registered class of this component, or null for an unregistered (code-only) type.
    const ClassInfo* classInfo() const { return classInfo_; }
    // Whether this component is of the registered class with that type id or of a class derived from it.
    // Without branches: the four compares make one vector compare.
    bool isOfType(std::uint32_t typeId) const {
        static_assert(kLineageDepth == 4);
        const auto is = [&](std::size_t i) { return std::uint32_t(lineage_[i] == typeId); };
        return (is(0) | is(1) | is(2) | is(3)) != 0;
    }

protected:
    Component() = default;

    // Engine-side life: called when the component becomes live (enabled on an active object) and when it
    // stops being live, and once before it is destroyed.
    virtual void onAwake() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    virtual void onDestroying() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;
    friend class BehaviourList;
    friend class ComponentIndex;

    GameObject* owner_ = nullptr; // the owning object outlives its components
    const ClassInfo* classInfo_ = nullptr;
    // Type ids of the registered class and its registered bases, nearest first, then zeros. A code-only
    // class carries those of its nearest registered base.
    std::array<std::uint32_t, kLineageDepth> lineage_{};
    std::uint32_t attachOrder_ = 0; // place among the object's components, in the order they were added
    bool indexed_ = false;          // listed by its scene's class index
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false; // onEnabled was delivered and onDisabled not yet
};

// The type id of a registered class (see ClassInfo::typeId), 0 for any other type.
template <class T> std::uint32_t typeIdOf() { return RegisteredClass<T>::typeId; }

// What the scene knows of a component's class: the registered class (opaque here) and the type ids of it
// and its registered bases, nearest first. A code-only class carries those of its nearest registered base.
struct ComponentClass {
    const ClassInfo* info = nullptr;
    std::array<std::uint32_t, Component::kLineageDepth> lineage{};
};

// The class registry, which stands above the scene, answers for a component being attached (with the class
// its code declared, or null): it installs its resolver when it starts. Without one every component reads as
// of the declared class with no type ids, and type tests fall back to RTTI.
using ComponentClassResolver = ComponentClass (*)(const Component& component, const ClassInfo* declared);
void setComponentClassResolver(ComponentClassResolver resolver);
ComponentClass resolveComponentClass(const Component& component, const ClassInfo* declared);

} // namespace engine
