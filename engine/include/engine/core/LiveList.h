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
//
// A lamp that flickers leaves and rejoins every few frames, so the map nodes of items that left are kept
// for the next ones to join: once the list has been as long as it gets, neither call allocates.
template <class T> class LiveList {
public:
    void insert(T& item) {
        const bool added = spareNodes_.empty() ? slots_.emplace(&item, items_.size()).second
                                               : slots_.insert(spareNode(item, items_.size())).inserted;
        HH_ASSERT(added, "a component was listed twice");
        if (added) items_.push_back(&item);
    }
    void erase(T& item) {
        auto found = slots_.find(&item);
        if (found == slots_.end()) return;
        const std::size_t slot = found->second;
        spareNodes_.push_back(slots_.extract(found));
        if (slot + 1 != items_.size()) {
            items_[slot] = items_.back();
            slots_.find(items_[slot])->second = slot;
        }
        items_.pop_back();
    }
    bool contains(const T& item) const { return slots_.count(&item) != 0; }
    const std::vector<T*>& items() const { return items_; }

private:
    using Slots = std::unordered_map<const T*, std::size_t>;

    typename Slots::node_type spareNode(const T& item, std::size_t slot) {
        typename Slots::node_type spare = std::move(spareNodes_.back());
        spareNodes_.pop_back();
        spare.key() = &item;
        spare.mapped() = slot;
        return spare;
    }

    std::vector<T*> items_;
    Slots slots_;
    std::vector<typename Slots::node_type> spareNodes_;
};

} // namespace engine
