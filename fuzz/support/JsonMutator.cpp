/*
 * Makes structured changes to JSON inputs, so that fuzzing reaches past the parser. mutate()
 * parses the bytes, mutateOne() picks one value from the flat list built by places() and alters
 * it, and the result is written back over the input. Whenever this route is not open, the bytes go
 * to libFuzzer's own mutator, which also serves strings and keys.
 */
#include "support/JsonMutator.h"

#include "engine/core/DataFile.h"

#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

// Provided by libFuzzer: it mutates the buffer in place, up to maxSize, and returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

using Json = nlohmann::json;

// Points into the live document, so a change to a container may leave it dangling; mutateOne()
// therefore makes one change per list.
struct Place {
    Json* value;
    Json* parent; // null for the root
};

// Every value of the document, parents before children, gathered without recursion.
std::vector<Place> places(Json& root) {
    // The list is also the work queue, indexed because push_back may move its elements.
    // {"a":[1,2]} yields four places: the object, the array, 1 and 2.
    std::vector<Place> all{{&root, nullptr}};
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].value->is_structured())
            for (Json& child : *all[i].value) all.push_back({&child, all[i].value});
    return all;
}

Json boundaryValue(std::mt19937& random) {
    // The integers sit at the edges of 32 and 64 bits, and the type names let a mutation form
    // plausible components.
    const Json values[] = {0,
                           -1,
                           1e30,
                           -1e300,
                           2147483647,
                           -2147483648LL,
                           4294967296LL,
                           std::numeric_limits<long long>::max(),
                           std::numeric_limits<unsigned long long>::max(),
                           0.5,
                           true,
                           nullptr,
                           "",
                           "Default",
                           "BoxCollider",
                           "RectTransform",
                           Json::array(),
                           Json::object(),
                           Json::array({0, 0, 0}),
                           Json::object({{"type", "Text"}})};
    return values[random() % std::size(values)];
}

void mutateString(std::string& text) {
    std::string buffer = text;
    // Leaves room to grow: 5 characters get a buffer of 26 bytes, and an empty string still gets
    // 16.
    buffer.resize(text.size() * 2 + 16);
    const std::size_t size = LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(buffer.data()), text.size(),
                                              buffer.size());
    buffer.resize(size);
    text = std::move(buffer);
}

void mutateOne(Json& root, std::mt19937& random) {
    std::vector<Place> all = places(root);
    // Each place is equally likely. Some pairings change nothing, such as dropping the root or
    // copying a value that is not in an array.
    Place at = all[random() % all.size()];
    switch (random() % 6) {
    case 0:
        *at.value = boundaryValue(random);
        break;
    case 1: // drop it from its parent
        if (at.parent)
            for (auto it = at.parent->begin(); it != at.parent->end(); ++it)
                if (&*it == at.value) {
                    at.parent->erase(it);
                    // The erase invalidates the iterator, so the loop must end here.
                    break;
                }
        break;
    case 2: // copy it beside itself
        if (at.parent && at.parent->is_array()) at.parent->push_back(*at.value);
        break;
    case 3:
        *at.value = Json::array({*at.value});
        break;
    case 4:
        // A float flips its sign and grows, 0.5 becoming -5e9. An integer goes up by one through
        // unsigned arithmetic, where overflow is defined: -1 becomes 0.
        if (at.value->is_string()) mutateString(at.value->get_ref<std::string&>());
        else if (at.value->is_number_float()) *at.value = -at.value->get<double>() * 1e10;
        else if (at.value->is_number_integer()) // wrapping at the top on purpose
            *at.value = static_cast<long long>(at.value->get<unsigned long long>() + 1);
        break;
    case 5: // rename a key
        if (at.parent && at.parent->is_object())
            for (auto it = at.parent->begin(); it != at.parent->end(); ++it)
                if (&*it == at.value) {
                    // Key and value are both taken out before the erase destroys them. If the new
                    // key already exists, its value is overwritten and the object ends up one
                    // entry shorter.
                    std::string key = it.key();
                    mutateString(key);
                    Json moved = std::move(*it);
                    at.parent->erase(it);
                    (*at.parent)[key] = std::move(moved);
                    break;
                }
        break;
    }
}

} // namespace

std::size_t JsonMutator::mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    std::mt19937 random(seed);
    Json document;
    std::string error;
    // One input in eight, on average, takes the byte route even if it would parse. The generator
    // is seeded from the argument, so these choices repeat for the same seed.
    if (random() % 8 == 0 ||
        !engine::DataFile::parseJson(std::string_view(reinterpret_cast<const char*>(data), size), document, error))
        return LLVMFuzzerMutate(data, size, maxSize);
    mutateOne(document, random);
    // String mutation can leave invalid UTF-8, on which a strict dump would throw; the replace
    // handler substitutes those bytes.
    const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    // data is still untouched here, so an oversized result can be dropped and the original bytes
    // mutated instead.
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

} // namespace fuzz
