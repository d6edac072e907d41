// Linked into a harness, makes libFuzzer mutate its input as JSON.
#include "support/JsonMutator.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return fuzz::JsonMutator::mutate(data, size, maxSize, seed);
}
