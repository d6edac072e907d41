/*
 * Keeps a sorted list of behaviours that it does not own, for the frame passes to walk by index. A
 * new behaviour gets its sort keys and hook mask and waits in a second vector; the next pass sorts
 * that vector and merges it in. Removal blanks the slot instead of closing it, and a tally of
 * hooks lets a pass with nothing to call return early.
 */
#include "world/BehaviourList.h"

#include "engine/reflect/ClassRegistry.h"

#include <algorithm>

namespace engine {
namespace {

struct HookOrder {
    bool operator()(const Behaviour* a, const Behaviour* b) const {
        if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
        return a->sceneOrder() < b->sceneOrder();
    }
};

} // namespace

void BehaviourList::add(Behaviour& behaviour) {
    const ClassInfo* info = behaviour.classInfo();
    behaviour.executionOrder_ = info ? info->executionOrder : 0;
    // A code-only subclass carries its registered base's class, whose hooks may not be all it has.
    const bool ownClass = info && typeid(behaviour) == info->type;
    behaviour.frameHooks_ = ownClass ? info->frameHooks : std::uint8_t(Behaviour::kAllFrameHooks);
    behaviour.listed_ = true;
    behaviour.sceneOrder_ = nextSceneOrder_++;
    // Needs the hook mask set above, since the tally reads it.
    count(behaviour, 1);
    pending_.push_back(&behaviour);
}

void BehaviourList::count(const Behaviour& behaviour, int change) {
    // A change of -1 becomes the largest size_t, and the unsigned sum wraps round to one less.
    if (!behaviour.started_) unstarted_ += std::size_t(change);
    for (std::size_t i = 0; i < overriding_.size(); ++i)
        if (behaviour.frameHooks_ & (1u << i)) overriding_[i] += std::size_t(change);
}

void BehaviourList::remove(Behaviour& behaviour) {
    if (!behaviour.listed_) return;
    behaviour.listed_ = false;
    count(behaviour, -1);
    auto pending = std::find(pending_.begin(), pending_.end(), &behaviour);
    if (pending != pending_.end()) {
        pending_.erase(pending);
        return;
    }
    auto it = std::find(list_.begin(), list_.end(), &behaviour);
    if (it != list_.end()) {
        *it = nullptr;
        hasHoles_ = true;
    }
}

void BehaviourList::mergePending() {
    if (pending_.empty()) return;
    // HookOrder dereferences both of its arguments, so the null holes must be gone before the
    // merge.
    compact();
    std::stable_sort(pending_.begin(), pending_.end(), HookOrder{});
    std::size_t middle = list_.size();
    list_.insert(list_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    std::inplace_merge(list_.begin(), list_.begin() + std::ptrdiff_t(middle), list_.end(), HookOrder{});
}

void BehaviourList::compact() {
    if (!hasHoles_) return;
    list_.erase(std::remove(list_.begin(), list_.end(), nullptr), list_.end());
    hasHoles_ = false;
}

} // namespace engine
