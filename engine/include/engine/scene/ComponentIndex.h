#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components on the active objects of one scene, by registered class: each is listed under its own class
// and under every registered base, in scene order (the order objects entered the scene, then the order the
// components were added). The scene keeps it current as components are added and destroyed and as objects
// come alive, go inactive or move out.
//
// An entry that leaves is only blanked, and filled again if the same component comes back, so switching a
// panel off and on costs a binary search per component, not a shift of the list; blanks are swept out once
// they are half of a list. Each list knows its first filled entry, so the first of a class is found at once.
class ComponentIndex {
public:
    // Lists or unlists the component under its classes; doing either twice is harmless.
    void insert(Component& component);
    void erase(Component& component);

    Component* first(std::uint32_t typeId) const {
        if (typeId >= lists_.size()) return nullptr;
        const List& list = lists_[typeId];
        return list.front < list.entries.size() ? list.entries[list.front].component : nullptr;
    }
    template <class F> void forEach(std::uint32_t typeId, F&& visit) const {
        if (typeId >= lists_.size()) return;
        const List& list = lists_[typeId];
        for (std::size_t i = list.front; i < list.entries.size(); ++i)
            if (Component* component = list.entries[i].component) visit(*component);
    }

private:
    struct Entry {
        std::uint64_t order;  // object's place in the scene, then the component's place on it
        Component* component; // null while the component is away
    };
    struct List {
        std::vector<Entry> entries;
        std::size_t front = 0; // entries before it are all blank
        std::size_t blanks = 0;
    };

    static std::uint64_t orderOf(const Component& component);
    static void insert(List& list, std::uint64_t order, Component& component);
    static void erase(List& list, std::uint64_t order, const Component& component);

    std::vector<List> lists_; // by type id
};

} // namespace engine
