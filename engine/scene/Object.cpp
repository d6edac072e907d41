/*
 * Gives each object an id made of a table slot and that slot's generation. Freed slots are reused,
 * and the generation tells an id of the former occupant from that of the new one.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace engine {

// Slot 0 is never used, so a zero id is null.
struct ObjectTable {
    std::vector<Object::Slot> slots{1};
    std::vector<std::uint32_t> freeSlots;

    ~ObjectTable() {
        Object::slots_ = nullptr;
        Object::slotCount_ = 0;
    }
    // Growing the vector may move its storage, so the static pointer and count are refreshed after
    // each growth.
    void publish() {
        Object::slots_ = slots.data();
        Object::slotCount_ = slots.size();
    }
};

namespace {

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
        t.publish();
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
}

Object::~Object() {
    ObjectTable& t = table();
    Slot& slot = t.slots[id_.index];
    slot.object = nullptr;
    // Ids handed out earlier stop matching here; a generation that wraps round skips 0.
    if (++slot.generation == 0) slot.generation = 1;
    t.freeSlots.push_back(id_.index);
}

} // namespace engine
