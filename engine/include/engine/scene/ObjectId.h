#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// A slot in the object table and the generation the slot had when the object was made. Zero is null.
// A destroyed object's slot moves to the next generation, so every id that still names it resolves to
// nothing: this is what makes every handle read as gone.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool isNull() const { return generation == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

} // namespace engine

template <> struct std::hash<engine::ObjectId> {
    std::size_t operator()(engine::ObjectId id) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t(id.generation) << 32) | id.index);
    }
};
