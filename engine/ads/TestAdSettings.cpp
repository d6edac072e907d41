/*
 * Converts test ad settings between text and typed values. Outcomes and platforms each have one
 * table that serves both directions, so a name that is written out can be read back. The parsers
 * return nothing on bad input and put a message for the user in error.
 */
#include "engine/ads/TestAdSettings.h"

#include "engine/ads/TextNumbers.h"

#include <array>
#include <utility>

namespace engine::ads {
namespace {

constexpr std::array<std::pair<std::string_view, ShowOutcome>, 4> kOutcomes{{
    {"complete", ShowOutcome::Complete},
    {"skip", ShowOutcome::Skip},
    {"fail", ShowOutcome::Fail},
    {"close", ShowOutcome::Close},
}};

constexpr std::array<std::pair<std::string_view, RuntimePlatform>, 4> kPlatforms{{
    {"android", RuntimePlatform::Android},
    {"ios", RuntimePlatform::Ios},
    {"desktop", RuntimePlatform::Desktop},
    {"windows-editor", RuntimePlatform::WindowsEditor},
}};

// The match is exact, including case. The list of accepted names grows during the search and is
// used only if nothing matches: "stop" as an outcome gives "stop" is not an ad outcome: use one of
// complete, skip, fail, close. On a match, error is left untouched.
template <typename Value, std::size_t N>
std::optional<Value> lookUp(const std::array<std::pair<std::string_view, Value>, N>& table, std::string_view text,
                            std::string_view what, std::string& error) {
    std::string accepted;
    for (const auto& [name, value] : table) {
        if (name == text) return value;
        accepted += accepted.empty() ? "" : ", ";
        accepted += name;
    }
    error = "\"" + std::string(text) + "\" is not " + std::string(what) + ": use one of " + accepted;
    return std::nullopt;
}

template <typename Value, std::size_t N>
std::string_view nameOf(const std::array<std::pair<std::string_view, Value>, N>& table, Value value) {
    for (const auto& [name, candidate] : table)
        if (candidate == value) return name;
    // Stands for a value missing from the table; lookUp() would not accept it back.
    return "?";
}

} // namespace

std::optional<double> parseSeconds(std::string_view text, std::string& error) {
    std::optional<double> seconds = parseDecimal(text);
    // Both ends are allowed: "0" and "3600" pass, "3600.5" does not.
    if (seconds && *seconds >= 0.0 && *seconds <= 3600.0) return seconds;
    error = "\"" + std::string(text) + "\" is not a number of seconds between 0 and 3600";
    return std::nullopt;
}

std::optional<ShowOutcome> parseShowOutcome(std::string_view text, std::string& error) {
    return lookUp(kOutcomes, text, "an ad outcome", error);
}

std::optional<RuntimePlatform> parseRuntimePlatform(std::string_view text, std::string& error) {
    return lookUp(kPlatforms, text, "a platform", error);
}

std::string_view showOutcomeName(ShowOutcome outcome) { return nameOf(kOutcomes, outcome); }
std::string_view runtimePlatformName(RuntimePlatform platform) { return nameOf(kPlatforms, platform); }

} // namespace engine::ads
