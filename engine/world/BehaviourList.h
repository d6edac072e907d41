#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {

// Every behaviour of the loaded scenes in hook order: class execution order, then scene order. Behaviours
// added while a pass runs wait in `pending_` and join at the start of the next pass; removed ones leave a
// hole that is compacted at the end of the frame, so passes can iterate by index safely.
class BehaviourList {
public:
    void add(Behaviour& behaviour);
    void remove(Behaviour& behaviour);

    // Runs `hook` on every live (awake, enabled, active) behaviour, in hook order.
    template <class F> void forEachLive(F&& hook) {
        mergePending();
        for (std::size_t i = 0; i < list_.size(); ++i) {
            Behaviour* b = list_[i];
            if (b && b->isActiveAndEnabled() && isAwake(*b)) hook(*b);
        }
    }
    void compact();
    std::size_t size() const { return list_.size() + pending_.size(); }

private:
    static bool isAwake(const Behaviour& b);
    void mergePending();

    std::vector<Behaviour*> list_;    // not owned: objects own their components and remove them on destroy
    std::vector<Behaviour*> pending_;
    bool hasHoles_ = false;
    std::uint64_t nextSceneOrder_ = 1;
};

} // namespace engine
