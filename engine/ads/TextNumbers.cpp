/*
 * Reads numbers strictly: the whole text must be consumed, so "42px", " 42" and an empty text all
 * give nothing.
 */
#include "engine/ads/TextNumbers.h"

#include <charconv>
#include <cmath>

namespace engine::ads {

std::optional<long> parseWholeNumber(std::string_view text) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || last != end) return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // The fixed format stops before an exponent, so "1e3" is refused. It still reads "inf" and
    // "nan", which isfinite() rejects.
    auto [last, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || last != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace engine::ads
