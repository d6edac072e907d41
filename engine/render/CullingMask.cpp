/*
 * Turns JSON into a 32-bit layer mask in which bit n stands for layer n. FieldCodec::read sends an
 * array to readNames and any other value to readBits, and both explain a refusal in error. A
 * refused name list leaves the output mask as it was.
 */
#include "engine/render/CullingMask.h"


namespace engine {

namespace {

constexpr const char* kExpected =
    "expected a layer bit mask (a number, -1 for every layer) or a list of layer names";

bool readBits(CullingMask& out, const Json& v, std::string& error) {
    if (!v.is_number_integer()) {
        error = kExpected;
        return false;
    }
    std::string ignored;
    std::int64_t all = 0;
    // The limits let just -1 through. It is tried before the unsigned read, whose range has no
    // negative numbers.
    if (toNumber(v, all, ignored, {-1, -1})) {
        out.bits = CullingMask::kEverything;
        return true;
    }
    if (!toNumber<std::uint32_t>(v, out.bits, ignored)) {
        error = "layer mask " + v.dump() + " is out of range; " + kExpected;
        return false;
    }
    return true;
}

bool readNames(CullingMask& out, const Json& v, const RefResolver& refs, std::string& error) {
    std::uint32_t bits = 0;
    for (const Json& entry : v) {
        if (!entry.is_string()) {
            error = kExpected;
            return false;
        }
        const int layer = refs.layer(entry.get<std::string>());
        if (layer < 0 || layer >= 32) {
            error = "unknown layer \"" + entry.get<std::string>() + "\" (not in the build list's layers)";
            return false;
        }
        // Layers 0 and 3 give binary 1001, which is 9. A repeated name changes nothing, and an
        // empty list gives 0.
        bits |= 1u << layer;
    }
    out.bits = bits;
    return true;
}

} // namespace

CullingMask CullingMask::of(std::initializer_list<int> layers) {
    CullingMask mask{0};
    // Numbers outside 0 to 31 are skipped, since a 32-bit value cannot be shifted by them.
    for (int layer : layers)
        if (layer >= 0 && layer < 32) mask.bits |= 1u << layer;
    return mask;
}

bool FieldCodec<CullingMask>::read(CullingMask& out, const Json& v, RefResolver& refs, std::string& error) {
    return v.is_array() ? readNames(out, v, refs, error) : readBits(out, v, error);
}

} // namespace engine
