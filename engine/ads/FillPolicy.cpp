/*
 * Turns a settings text into a fill rule and applies it to a numbered request and a random draw;
 * text that fits no rule yields nullopt and a message in error.
 */
#include "engine/ads/FillPolicy.h"

#include "engine/ads/TextNumbers.h"

namespace engine::ads {

std::optional<FillPolicy> FillPolicy::parse(std::string_view text, std::string& error) {
    if (text == "always") return always();
    if (text == "never") return never();
    constexpr std::string_view everyPrefix = "every:";
    if (text.starts_with(everyPrefix)) {
        std::optional<long> k = parseWholeNumber(text.substr(everyPrefix.size()));
        // every:3 refuses requests 1 and 2 and fills 3, then 6. K below 1 is rejected because
        // fills() divides by it, and the upper limit keeps it within int.
        if (k && *k >= 1 && *k <= 1'000'000) return everyKth(int(*k));
        error = "\"" + std::string(text) + "\" needs a whole number K of at least 1 after every:";
        return std::nullopt;
    }
    std::optional<double> chance = parseDecimal(text);
    if (chance && *chance >= 0.0 && *chance <= 1.0) return probability(*chance);
    error = "\"" + std::string(text) + "\" is not a fill policy: use always, never, a probability between 0 and 1 "
                                       "(such as 0.25) or every:K";
    return std::nullopt;
}

bool FillPolicy::fills(long requestNumber, double draw01) const {
    switch (kind_) {
    case Kind::Always: return true;
    case Kind::Never: return false;
    // With draws from 0 up to but not including 1, a chance of 0 does not fill and a chance of 1
    // does.
    case Kind::Probability: return draw01 < chance01_;
    case Kind::EveryKth: return requestNumber % period_ == 0;
    }
    return false;
}

std::string FillPolicy::describe() const {
    switch (kind_) {
    case Kind::Always: return "always";
    case Kind::Never: return "never";
    // 0.25 is written as 0.250000.
    case Kind::Probability: return std::to_string(chance01_);
    case Kind::EveryKth: return "every:" + std::to_string(period_);
    }
    return "?";
}

} // namespace engine::ads
