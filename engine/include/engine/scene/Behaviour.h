#pragma once

#include "engine/core/MemberKey.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <string_view>

namespace engine {

class Collider;
class Prefs;
class SceneManager;
class Scheduler;
class Time;

// A class of the game's own code. The engine calls its hooks in the order the design fixes:
//   Awake once, when the object is first active (even if this behaviour is disabled), then OnEnable;
//   Start once, before the first Update of a frame in which it is enabled on an active object;
//   each frame: FixedUpdate and the trigger hooks per fixed step, Update, (scheduled calls and routines),
//   LateUpdate; OnDisable when it stops being enabled-and-active; OnDestroy once at the end.
// Within one hook, behaviours run by their class's execution order, then in scene order.
class Behaviour : public Component {
public:
    // The per-frame hooks, as bits: the engine passes over a behaviour in a hook's pass only if its class
    // overrides that hook (the class table finds which), or if its class is not registered.
    enum FrameHook : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllFrameHooks = 7 };

    ~Behaviour() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // The parts of the world (see Component::world) a game class reaches. These and the
    // scheduling calls below are defined by the world module, which stands above the scene.
    SceneManager& scenes() const;
    Scheduler& scheduler() const;
    Time& time() const;
    Prefs& prefs() const;

    // Calls a registered method of this behaviour after `seconds` of game time. It runs even if the
    // behaviour is disabled or its object inactive, and is dropped if the behaviour is destroyed. Game code
    // names the method by member pointer, `invoke(&Door::Close, 2.0f)`, so a misspelt name does not
    // compile; the method must be in the class's table. Data names it by its registered name.
    template <class C> void invoke(void (C::*method)(), float seconds) {
        invokeMember(MemberKey::of(method), seconds);
    }
    void invoke(std::string_view method, float seconds);
    // Drops every pending call of that method (used only where the game asks for a cancel).
    template <class C> void cancelInvoke(void (C::*method)()) { cancelInvokeMember(MemberKey::of(method)); }
    void cancelInvoke(std::string_view method);
    template <class C> bool isInvoking(void (C::*method)()) const {
        return isInvokingMember(MemberKey::of(method));
    }
    bool isInvoking(std::string_view method) const;

    // Runs the routine at once up to its first wait; it stops when the object is deactivated or destroyed.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Position in the hook order: class order first, then this (the order objects entered the scene).
    std::uint64_t sceneOrder() const { return sceneOrder_; }
    int executionOrder() const { return executionOrder_; }

protected:
    Behaviour() = default;

private:
    void invokeMember(const MemberKey& method, float seconds);
    void cancelInvokeMember(const MemberKey& method);
    bool isInvokingMember(const MemberKey& method) const;

    friend class Lifecycle;
    friend class BehaviourList;
    friend class Engine;
    friend class GameObject;

    std::uint64_t sceneOrder_ = 0;
    int executionOrder_ = 0;
    bool started_ = false;
    bool listed_ = false;
    std::uint8_t frameHooks_ = kAllFrameHooks;
};

} // namespace engine
