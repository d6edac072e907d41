/*
 * Keeps a list per type id, sorted by scene order, and files a component under each type of its
 * lineage. Erasing leaves a blank where the entry was; a later insert with the same key fills it
 * again, and a sweep removes the blanks once they outnumber the filled entries.
 */
#include "engine/scene/ComponentIndex.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kFewBlanks = 32; // below this many, sweeping would cost more than it saves

} // namespace

// Object order fills the high 32 bits and attach order the low ones: object 2, component 1 gives
// 0x200000001. The key must not change while the component is indexed, since erase searches by it.
std::uint64_t ComponentIndex::orderOf(const Component& component) {
    return std::uint64_t(component.gameObject().sceneOrder_) << 32 | component.attachOrder_;
}

void ComponentIndex::insert(Component& component) {
    if (component.indexed_) return;
    component.indexed_ = true;
    const std::uint64_t order = orderOf(component);
    for (std::uint32_t typeId : component.lineage_) {
        if (typeId == 0) break;
        if (typeId >= lists_.size()) lists_.resize(typeId + 1);
        insert(lists_[typeId], order, component);
    }
}

void ComponentIndex::erase(Component& component) {
    if (!component.indexed_) return;
    component.indexed_ = false;
    const std::uint64_t order = orderOf(component);
    for (std::uint32_t typeId : component.lineage_) {
        if (typeId == 0) break;
        erase(lists_[typeId], order, component);
    }
}

// Objects mostly come alive in the order they entered the scene, so a new entry is nearly always an append.
void ComponentIndex::insert(List& list, std::uint64_t order, Component& component) {
    auto& entries = list.entries;
    std::size_t at = entries.size();
    // Equality counts too: a blank with this key at the very end must be refilled, not followed by
    // a duplicate.
    if (!entries.empty() && entries.back().order >= order) {
        at = std::size_t(std::lower_bound(entries.begin(), entries.end(), order,
                                          [](const Entry& e, std::uint64_t o) { return e.order < o; }) -
                         entries.begin());
    }
    if (at < entries.size() && entries[at].order == order) {
        entries[at].component = &component;
        --list.blanks;
    } else {
        entries.insert(entries.begin() + std::ptrdiff_t(at), {order, &component});
    }
    // Everything before front is blank, so an entry placed earlier pulls it back.
    list.front = std::min(list.front, at);
}

void ComponentIndex::erase(List& list, std::uint64_t order, const Component& component) {
    auto& entries = list.entries;
    auto found = std::lower_bound(entries.begin(), entries.end(), order,
                                  [](const Entry& e, std::uint64_t o) { return e.order < o; });
    if (found == entries.end() || found->component != &component) return;
    found->component = nullptr;
    ++list.blanks;
    while (list.front < entries.size() && !entries[list.front].component) ++list.front;
    // With 70 entries the sweep waits for the 36th blank. Afterwards entry 0 is filled or the list
    // is empty, so front is 0 either way.
    if (list.blanks > kFewBlanks && list.blanks * 2 > entries.size()) {
        std::erase_if(entries, [](const Entry& e) { return !e.component; });
        list.blanks = 0;
        list.front = 0;
    }
}

} // namespace engine
