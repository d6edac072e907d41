#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

class ClassInfo;
class Engine;

// The registered class of a C++ type, set by its class table at program start; null for a type no table
// registers (a code-only component). The scene reads it without asking the registry, which stands above it.
template <class T> struct RegisteredClass {
    static inline const ClassInfo* info = nullptr;
};
class GameObject;
class Transform;

// Something attached to a game object: the transform, an engine component (collider, audio source,
// renderer...) or a behaviour of the game. Engine components take part in the object's life through the
// on* notifications; the game's hooks are on Behaviour.
class Component : public Object {
public:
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

    GameObject* owner_ = nullptr; // the owning object outlives its components
    const ClassInfo* classInfo_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false; // onEnabled was delivered and onDisabled not yet
};

} // namespace engine
