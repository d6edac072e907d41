// The checked conversion at the edges of each type, where a plain cast is undefined or wraps.
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::json;

// The value read, as text, or the error.
template <class T> std::string fromJson(const char* json) {
    // JSON decides the number's kind before the conversion sees it: nlohmann keeps integer
    // literals as signed or unsigned integers and makes a double of anything with a fraction or
    // exponent. That is why the cases give the same limits in both spellings.
    T value{};
    std::string error;
    return engine::toNumber(Json::parse(json), value, error) ? engine::numberText(value) : error;
}
// Goes around the JSON parser, so it can try forms that JSON itself forbids, such as "010", "+5"
// and "inf".
template <class T> std::string fromText(const char* text) {
    T value{};
    std::string error;
    return engine::parseNumber(text, value, error) ? engine::numberText(value) : error;
}

// The largest 64-bit integers have no exact double: 9223372036854775807 rounds up to 2^63, which
// is already out of range, while -2^63 is exact and allowed. Floats are judged after rounding, so
// a value slightly above the largest float still passes if it rounds down to it, and 1e-50 passes
// as 0.
TEST(Numbers, EachTypeTakesExactlyTheValuesItHolds) {
    const std::string int64 = "expected an integer from -9223372036854775808 to 9223372036854775807";
    const std::string uint64 = "expected an integer from 0 to 18446744073709551615";
    const std::string float32 = "expected a number from -3.4028235e+38 to 3.4028235e+38";
    const struct {
        // A pointer to one instance of the templates above, which lets a single table mix target
        // types.
        std::string (*read)(const char*);
        const char* input;
        std::string result;
    } cases[] = {
        {fromJson<std::int64_t>, "-9223372036854775808", "-9223372036854775808"},
        {fromJson<std::int64_t>, "9223372036854775808", int64},
        {fromJson<std::int64_t>, "-9.223372036854775808e18", "-9223372036854775808"},
        {fromJson<std::int64_t>, "9.223372036854775808e18", int64},
        {fromJson<std::uint64_t>, "18446744073709551615", "18446744073709551615"},
        {fromJson<std::uint64_t>, "1.8446744073709551616e19", uint64},
        {fromJson<std::uint64_t>, "-1", uint64},
        {fromJson<std::uint64_t>, "-0.0", "0"},
        {fromJson<int>, "1e2", "100"},
        {fromJson<float>, "1e-50", "0"},
        {fromJson<float>, "-3.4028235e38", "-3.4028235e+38"},
        {fromJson<float>, "3.402823567797336e38", "3.4028235e+38"},
        {fromJson<float>, "3.4028235677973366e38", float32}, // halfway to the next power of two: infinity
        {fromJson<float>, "3.5e38", float32},
        {fromJson<double>, "1e308", "1e+308"},
        {fromText<int>, "010", "10"},
        {fromText<int>, "-0", "0"},
        {fromText<int>, "0x10", "expected an integer from -2147483648 to 2147483647"},
        {fromText<int>, "+5", "expected an integer from -2147483648 to 2147483647"},
        {fromText<int>, " 5", "expected an integer from -2147483648 to 2147483647"},
        {fromText<int>, "5 ", "expected an integer from -2147483648 to 2147483647"},
        {fromText<int>, "", "expected an integer from -2147483648 to 2147483647"},
        {fromText<int>, "1e3", "expected an integer from -2147483648 to 2147483647"},
        {fromText<std::uint64_t>, "18446744073709551616", uint64},
        {fromText<float>, "2.5e-3", "0.0025"},
        {fromText<float>, "0x1p3", float32},
        {fromText<float>, "inf", float32},
        {fromText<float>, "-nan", float32},
        {fromText<float>, "1e39", float32},
        {fromText<double>, "1e400", "expected a number from -1.7976931348623157e+308 to 1.7976931348623157e+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(c.input), c.result) << c.input;
}

// Both ends of the range belong to it. As a double, 0.1 is slightly less than 0.1f, so comparing
// before rounding to float would refuse the lower limit itself.
TEST(Numbers, ANarrowerRangeIsNamedInTheError) {
    float scale = 0.5f;
    std::string error;
    EXPECT_TRUE(engine::parseNumber("0.1", scale, error, {0.1f, 1.0f})) << "compared once rounded to float";
    EXPECT_FALSE(engine::parseNumber("1.01", scale, error, {0.1f, 1.0f}));
    EXPECT_EQ(error, "expected a number from 0.1 to 1");
    // The 0.1 comes from the first, accepted call. An exact comparison is right, since the refused
    // call must not write at all.
    EXPECT_EQ(scale, 0.1f) << "a refused value leaves the target as it was";
}

} // namespace
