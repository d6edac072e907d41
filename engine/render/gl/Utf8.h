#pragma once

#include <string>
#include <string_view>

namespace engine::render {

// Code points of a UTF-8 string; a malformed sequence becomes U+FFFD and decoding goes on after it.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine::render
