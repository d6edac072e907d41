/*
 * Converts constraint flags to and from JSON through one table of names. Reading takes a single
 * name or a list whose flags are combined; writing prefers a single name and falls back to a list.
 */
#include "engine/physics/RigidbodyConstraints.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

using C = RigidbodyConstraints;

// Combined names first, so that writing picks the shortest description.
constexpr std::pair<C, const char*> kNames[] = {
    {C::None, "None"},
    {C::FreezeAll, "FreezeAll"},
    {C::FreezePosition, "FreezePosition"},
    {C::FreezeRotation, "FreezeRotation"},
    {C::FreezePositionX, "FreezePositionX"},
    {C::FreezePositionY, "FreezePositionY"},
    {C::FreezePositionZ, "FreezePositionZ"},
    {C::FreezeRotationX, "FreezeRotationX"},
    {C::FreezeRotationY, "FreezeRotationY"},
    {C::FreezeRotationZ, "FreezeRotationZ"},
};

// Matching is exact and case-sensitive; out is left alone on failure.
bool byName(const Json& v, C& out) {
    if (!v.is_string()) return false;
    for (const auto& [value, name] : kNames) {
        if (v.get<std::string>() == name) {
            out = value;
            return true;
        }
    }
    return false;
}

std::string expected() {
    std::string text = "expected a name or a list of names of";
    for (const auto& entry : kNames) text += std::string(" \"") + entry.second + "\"";
    return text;
}

} // namespace

bool FieldCodec<RigidbodyConstraints>::read(RigidbodyConstraints& out, const Json& v, RefResolver&,
                                            std::string& error) {
    // Collected here and copied to out only at the end, so a bad element leaves the caller's value
    // unchanged. An empty list reads as None.
    C value = C::None;
    if (v.is_array()) {
        for (const Json& element : v) {
            C one;
            if (!byName(element, one)) {
                error = expected();
                return false;
            }
            value = value | one;
        }
    } else if (!byName(v, value)) {
        error = expected();
        return false;
    }
    out = value;
    return true;
}

Json FieldCodec<RigidbodyConstraints>::write(const RigidbodyConstraints& v) {
    for (const auto& [value, name] : kNames)
        if (value == v) return name;
    Json names = Json::array();
    // Only single-bit names are listed, so FreezePosition combined with FreezeRotationX is written
    // axis by axis, not as the group name plus one. None is skipped because its test would match
    // any value.
    for (const auto& [value, name] : kNames)
        if (value != C::None && std::uint32_t(value & v) == std::uint32_t(value) && std::popcount(std::uint32_t(value)) == 1)
            names.push_back(name);
    return names;
}

} // namespace engine
