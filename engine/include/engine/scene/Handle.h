#pragma once

#include "engine/core/Assert.h"
#include "engine/scene/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

// A reference to an object or component that may outlive it. It reads as null once the target is destroyed
// (including when its scene unloads), so a field of an earlier scene can never dangle.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? target->id() : ObjectId{}) {}
    Handle(T& target) : id_(target.id()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : id_(other.id()) {}

    T* get() const { return static_cast<T*>(Object::resolve(id_)); }
    T* operator->() const {
        T* target = get();
        HH_ASSERT(target, "dereferenced a handle whose object is gone");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isValid() const { return get() != nullptr; }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    ObjectId id_;
};

} // namespace engine
