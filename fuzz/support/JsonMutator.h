#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Mutates JSON as JSON: parses the input, changes one value (replaces it with a value of another kind or
// at a boundary, drops it, copies it beside itself, wraps it in an array, or lets libFuzzer mutate a string
// or a key), and writes it back. Input that does not parse is left to libFuzzer's byte mutations, so
// broken syntax is explored too.
class JsonMutator {
public:
    static std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);
};

} // namespace fuzz
