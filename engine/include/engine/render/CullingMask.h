#pragma once

#include "engine/reflect/FieldCodec.h"

#include <cstdint>
#include <initializer_list>

namespace engine {

// The set of layers (0..31) a camera draws. Scene data writes it as a number (the bits, -1 for every
// layer) or as a list of layer names from the scene folder's build list.
struct CullingMask {
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

    std::uint32_t bits = kEverything;

    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    static CullingMask of(std::initializer_list<int> layers);
    friend bool operator==(CullingMask, CullingMask) = default;
};

template <> struct FieldCodec<CullingMask> {
    static constexpr const char* kind = "layer mask";
    static bool read(CullingMask& out, const Json& v, RefResolver& resolver, std::string& error);
    static Json write(const CullingMask& v) { return v.bits; }
};

} // namespace engine
