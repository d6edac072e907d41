#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <vector>

namespace game::scene_elements {

// The hunters run in scenes that may lack some of the chapter's objects (a chapter under construction, a
// test scene): an element that is not there is left alone.
template <class T> T* element(const std::vector<engine::Handle<T>>& table, std::size_t index) {
    return index < table.size() ? table[index].get() : nullptr;
}

template <class T> T* component(const engine::Handle<engine::GameObject>& object) {
    return object ? object->getComponent<T>() : nullptr;
}

inline void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

inline void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    setActive(object.get(), active);
}

inline void setAllActive(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        setActive(object, active);
}

// Switches the component of that class on an object, if the object has one.
template <class T> void setComponentEnabled(engine::GameObject* object, bool enabled) {
    if (object)
        if (T* found = object->getComponent<T>()) found->setEnabled(enabled);
}

template <class T> void setComponentEnabled(const engine::Handle<engine::GameObject>& object, bool enabled) {
    setComponentEnabled<T>(object.get(), enabled);
}

} // namespace game::scene_elements
