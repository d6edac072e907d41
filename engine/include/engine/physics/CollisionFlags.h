#pragma once

#include <cstdint>

namespace engine {

// Which sides of a character controller touched something during its last move.
enum class CollisionFlags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(std::uint32_t(a) | std::uint32_t(b));
}
constexpr bool hasFlag(CollisionFlags set, CollisionFlags flag) {
    return (std::uint32_t(set) & std::uint32_t(flag)) != 0;
}

} // namespace engine
