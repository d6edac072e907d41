#pragma once

#include <optional>
#include <string_view>

namespace engine::ads {

// Strict readers for option values: the whole text must be the number, with no sign for whole numbers,
// no blanks and no trailing characters.
std::optional<long> parseWholeNumber(std::string_view text);
std::optional<double> parseDecimal(std::string_view text);

} // namespace engine::ads
