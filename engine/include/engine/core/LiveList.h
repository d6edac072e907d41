#pragma once

#include "engine/core/Assert.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

// The components of one kind that are live (enabled on an active object), kept by a system so that
// walking them each frame costs nothing but the walk. Insert and erase take constant time (a scene unload
// erases thousands); erase moves the last item into the gap, so the order is not kept. The list does not
// own what it lists: a component leaves it when it stops being live.
template <class T> class LiveList {
public:
    void insert(T& item) {
        const bool added = slots_.emplace(&item, items_.size()).second;
        HH_ASSERT(added, "a component was listed twice");
        if (added) items_.push_back(&item);
    }
    void erase(T& item) {
        auto found = slots_.find(&item);
        if (found == slots_.end()) return;
        const std::size_t slot = found->second;
        slots_.erase(found);
        if (slot + 1 != items_.size()) {
            items_[slot] = items_.back();
            slots_[items_[slot]] = slot;
        }
        items_.pop_back();
    }
    bool contains(const T& item) const { return slots_.count(&item) != 0; }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
    std::unordered_map<const T*, std::size_t> slots_;
};

} // namespace engine
