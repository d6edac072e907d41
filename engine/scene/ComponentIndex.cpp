#include "engine/scene/ComponentIndex.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

bool before(const ComponentIndex::Entry& entry, std::uint64_t order) { return entry.order < order; }

} // namespace

std::uint64_t ComponentIndex::orderOf(const Component& component) {
    return std::uint64_t(component.gameObject().sceneOrder_) << 32 | component.attachOrder_;
}

// Objects mostly come alive in the order they entered the scene, so an insert is nearly always an append.
void ComponentIndex::insert(Component& component) {
    if (component.indexed_) return;
    component.indexed_ = true;
    const std::uint64_t order = orderOf(component);
    for (std::uint32_t typeId : component.lineage_) {
        if (typeId == 0) break;
        if (typeId >= lists_.size()) lists_.resize(typeId + 1);
        std::vector<Entry>& list = lists_[typeId];
        if (list.empty() || list.back().order < order) list.push_back({order, &component});
        else list.insert(std::lower_bound(list.begin(), list.end(), order, before), {order, &component});
    }
}

void ComponentIndex::erase(Component& component) {
    if (!component.indexed_) return;
    component.indexed_ = false;
    const std::uint64_t order = orderOf(component);
    for (std::uint32_t typeId : component.lineage_) {
        if (typeId == 0) break;
        std::vector<Entry>& list = lists_[typeId];
        auto at = std::lower_bound(list.begin(), list.end(), order, before);
        if (at != list.end() && at->component == &component) list.erase(at);
    }
}

} // namespace engine
