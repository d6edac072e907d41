#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace engine {

// A JSON value as an error message shows it: compact on one line as dump() writes it, but with nested arrays
// and objects shown as [...] and {...} and cut after about `maxLength` characters, so that no value in a
// file can make a message huge, or its printing recurse.
class JsonText {
public:
    static std::string brief(const nlohmann::json& value, std::size_t maxLength = 80);
};

} // namespace engine
