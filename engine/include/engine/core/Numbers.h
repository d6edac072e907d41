#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

// The one way a number from data or from typed text becomes a number of the game: scene fields, method
// arguments, console commands and the command line all read theirs here. A value that does not fit is refused
// with an error saying what was expected, never wrapped, clamped or cast (a cast out of range is undefined).
namespace engine {

template <class T>
concept Number = (std::integral<T> && !std::same_as<T, bool>) || std::floating_point<T>;

// The values a number may take: by default every finite value of its type.
template <Number T> struct NumberRange {
    T lowest = std::numeric_limits<T>::lowest();
    T highest = std::numeric_limits<T>::max();
};

// The shortest text that reads back as the same value, without an exponent where that stays short: 0.001f
// prints as 0.001 (not 0.0010000000475), 100000.0f as 100000, the largest float as 3.4028235e+38.
template <Number T> std::string numberText(T value) {
    char text[400];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if constexpr (std::floating_point<T>) {
        char fixed[400];
        auto [fixedEnd, fixedError] =
            std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed);
        if (fixedError == std::errc() && fixedEnd - fixed <= 12) return std::string(fixed, fixedEnd);
    }
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

namespace numbers_detail {

// Whether a double rounds to a finite T: up to half a step past T's largest value (3.4028235e38, as the
// largest float is written, is a little above it and still rounds to it).
template <std::floating_point T> bool roundsToFinite(double value) {
    if constexpr (sizeof(T) >= sizeof(double)) {
        return std::isfinite(value);
    } else {
        constexpr T top = std::numeric_limits<T>::max();
        const double halfStep = (double(top) - double(std::nextafter(top, T(0)))) / 2;
        return std::abs(value) < double(top) + halfStep;
    }
}

template <Number T, class Wide> bool inRange(Wide value, NumberRange<T> range) {
    // Compared once rounded to T, so that the text "0.001" is within a range from 0.001f.
    if constexpr (std::floating_point<T>)
        return roundsToFinite<T>(double(value)) && T(value) >= range.lowest && T(value) <= range.highest;
    else
        return std::cmp_greater_equal(value, range.lowest) && std::cmp_less_equal(value, range.highest);
}

// A whole double as a 64-bit integer of its sign, or false when it has a fraction or needs more bits.
template <class Visit> bool visitWhole(double value, Visit visit) {
    if (!std::isfinite(value) || std::trunc(value) != value) return false;
    if (value < 0) return value >= -0x1p63 && visit(std::int64_t(value));
    return value < 0x1p64 && visit(std::uint64_t(value));
}

} // namespace numbers_detail

// What a number of `range` is, in the words of an error: "an integer from 0 to 1000000", "a number from
// 0.001 to 1".
template <Number T> std::string describeNumber(NumberRange<T> range = {}) {
    return std::string(std::integral<T> ? "an integer" : "a number") + " from " + numberText(range.lowest) +
           " to " + numberText(range.highest);
}

// A JSON number as a T within `range`. Integer types take whole numbers only (5 and 5.0, not 5.5); floating
// types take finite values only. On refusal `error` is "expected " + describeNumber(range) and `out` is left
// as it was.
template <Number T>
bool toNumber(const nlohmann::json& value, T& out, std::string& error, NumberRange<T> range = {}) {
    const auto accept = [&](auto wide) {
        if (!numbers_detail::inRange<T>(wide, range)) return false;
        out = T(wide);
        return true;
    };
    bool fits = false;
    if (value.is_number_unsigned()) {
        fits = accept(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        fits = accept(value.get<std::int64_t>());
    } else if (value.is_number_float()) {
        if constexpr (std::floating_point<T>)
            fits = accept(value.get<double>());
        else
            fits = numbers_detail::visitWhole(value.get<double>(), accept);
    }
    if (!fits) error = "expected " + describeNumber(range);
    return fits;
}

// Typed text as a T within `range`, in decimal only: an optional minus sign and digits, and for a floating
// type a point and an exponent as well. No blanks, plus signs, hexadecimal or octal prefixes, "inf" or "nan":
// "010" is ten. Refusals are as for JSON.
template <Number T>
bool parseNumber(std::string_view text, T& out, std::string& error, NumberRange<T> range = {}) {
    const char* end = text.data() + text.size();
    bool fits = false;
    if constexpr (std::integral<T>) {
        T value{};
        auto [last, status] = std::from_chars(text.data(), end, value, 10);
        fits = status == std::errc() && last == end && numbers_detail::inRange<T>(value, range);
        if (fits) out = value;
    } else {
        double value = 0.0;
        auto [last, status] = std::from_chars(text.data(), end, value, std::chars_format::general);
        fits = status == std::errc() && last == end && numbers_detail::inRange<T>(value, range);
        if (fits) out = T(value);
    }
    if (!fits) error = "expected " + describeNumber(range);
    return fits;
}

} // namespace engine
