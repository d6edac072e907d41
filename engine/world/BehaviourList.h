#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// Every behaviour of the loaded scenes in hook order: class execution order, then scene order. Behaviours
// added while a pass runs wait in `pending_` and join at the start of the next pass; removed ones leave a
// hole that is compacted at the end of the frame, so passes can iterate by index safely.
class BehaviourList {
public:
    void add(Behaviour& behaviour);
    void remove(Behaviour& behaviour);

    // Runs Start on every live behaviour that has not started, in hook order. Once all have, a pass costs
    // nothing.
    void startPending() {
        mergePending();
        if (unstarted_ == 0) return;
        for (std::size_t i = 0; i < list_.size(); ++i) {
            Behaviour* b = list_[i];
            if (b && !b->started_ && isLive(*b)) {
                b->started_ = true;
                --unstarted_;
                b->Start();
            }
        }
    }
    // Runs `call` on every live behaviour that started and whose class overrides `hook`, in hook order. A
    // hook no listed class overrides costs nothing.
    template <class F> void forEachStarted(Behaviour::FrameHook hook, F&& call) {
        mergePending();
        if (overriding_[slot(hook)] == 0) return;
        for (std::size_t i = 0; i < list_.size(); ++i) {
            Behaviour* b = list_[i];
            if (b && (b->frameHooks_ & hook) && b->started_ && isLive(*b)) call(*b);
        }
    }
    void compact();
    std::size_t size() const { return list_.size() + pending_.size(); }

private:
    // Awake, enabled and on an active object.
    static bool isLive(const Behaviour& b) {
        return b.awoken_ && b.enabled_ && b.owner_->activeInHierarchy();
    }
    static std::size_t slot(Behaviour::FrameHook hook) {
        return hook == Behaviour::kFixedUpdate ? 0 : hook == Behaviour::kUpdate ? 1 : 2;
    }
    void count(const Behaviour& behaviour, int change);
    void mergePending();

    std::vector<Behaviour*> list_; // not owned: objects own their components and remove them on destroy
    std::vector<Behaviour*> pending_;
    bool hasHoles_ = false;
    std::size_t unstarted_ = 0; // listed behaviours whose Start has not run
    // Listed behaviours that override FixedUpdate, Update and LateUpdate.
    std::array<std::size_t, 3> overriding_{};
    std::uint64_t nextSceneOrder_ = 1;
};

} // namespace engine
