#pragma once

#include "engine/reflect/FieldCodec.h"

#include <cstdint>

namespace engine {

// Axes along which a rigid body may not move or about which it may not turn, in world space. In data
// either one name ("FreezeAll", "FreezeRotation", "FreezePositionY", "None") or a list of names.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(std::uint32_t(a) | std::uint32_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(std::uint32_t(a) & std::uint32_t(b));
}
constexpr bool hasAll(RigidbodyConstraints set, RigidbodyConstraints flags) { return (set & flags) == flags; }

template <> struct FieldCodec<RigidbodyConstraints> {
    static constexpr const char* kind = "constraints";
    static bool read(RigidbodyConstraints& out, const Json& v, RefResolver&, std::string& error);
    static Json write(const RigidbodyConstraints& v);
};

} // namespace engine
