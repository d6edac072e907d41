#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a of a registered name: look-ups compare these and confirm the text only on a match.
constexpr std::uint64_t hashName(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= std::uint64_t(static_cast<unsigned char>(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace engine
