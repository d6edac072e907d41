#include "engine/scene/Object.h"

#include <vector>

namespace engine {
namespace {

// Slot 0 is never used, so a zero id is null. Generations start at 1 and move on when a slot is freed.
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> freeSlots;
};

ObjectTable& table() {
    static ObjectTable instance;
    return instance;
}

} // namespace

Object::Object() {
    ObjectTable& t = table();
    std::uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = std::uint32_t(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
}

Object::~Object() {
    ObjectTable& t = table();
    Slot& slot = t.slots[id_.index];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    t.freeSlots.push_back(id_.index);
}

Object* Object::resolve(ObjectId id) {
    if (id.isNull()) return nullptr;
    const ObjectTable& t = table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace engine
