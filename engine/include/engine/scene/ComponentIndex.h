#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components on the active objects of one scene, by registered class: each is listed under its own class
// and under every registered base, in scene order (the order objects entered the scene, then the order the
// components were added), so the first component of a class is the front of its list. The scene keeps it
// current as components are added and destroyed and as objects come alive, go inactive or move out.
class ComponentIndex {
public:
    struct Entry {
        std::uint64_t order; // object's place in the scene, then the component's place on it
        Component* component;
    };

    // Lists or unlists the component under its classes; doing either twice is harmless.
    void insert(Component& component);
    void erase(Component& component);

    const std::vector<Entry>& ofType(std::uint32_t typeId) const {
        return typeId < lists_.size() ? lists_[typeId] : empty_;
    }
    Component* first(std::uint32_t typeId) const {
        const std::vector<Entry>& list = ofType(typeId);
        return list.empty() ? nullptr : list.front().component;
    }

private:
    static std::uint64_t orderOf(const Component& component);

    std::vector<std::vector<Entry>> lists_; // by type id
    static inline const std::vector<Entry> empty_;
};

} // namespace engine
