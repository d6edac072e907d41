#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <vector>

// The chapter scene's references may be empty (a scene under construction, a test scene, an object already
// destroyed): the HUD classes reach them through these, which leave an empty reference alone.
namespace game::refs {

template <class T> T* element(const std::vector<engine::Handle<T>>& table, std::size_t index) {
    return index < table.size() ? table[index].get() : nullptr;
}

inline void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

inline void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    setActive(object.get(), active);
}

inline void setActive(const std::vector<engine::Handle<engine::GameObject>>& objects, std::size_t index,
                      bool active) {
    setActive(element(objects, index), active);
}

// The component of that class on the referenced object, or null.
template <class C> C* componentOf(const engine::Handle<engine::GameObject>& object) {
    return object ? object->getComponent<C>() : nullptr;
}

} // namespace game::refs
