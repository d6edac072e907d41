#pragma once

#include "engine/scene/ObjectId.h"

#include <cstddef>

namespace engine {

// Base of everything a handle can name: game objects and their components. Construction takes a slot in
// the object table; destruction frees it, after which every handle to the object reads as gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    // The live object an id names, or null once it has been destroyed. Main thread only. Inline, as every
    // handle read goes through it; a null id finds slot 0, whose generation is never 0.
    static Object* resolve(ObjectId id) {
        if (id.index >= slotCount_) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    // Generations start at 1 and move on when a slot is freed.
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    friend struct ObjectTable;

    // The object table's slots as the table last placed them (the table lives in the source file).
    static inline const Slot* slots_ = nullptr;
    static inline std::size_t slotCount_ = 0;

    ObjectId id_;
};

} // namespace engine
