#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::ads {

// Whether a test ad network has an ad for a load request.
class FillPolicy {
public:
    enum class Kind { Always, Never, Probability, EveryKth };

    static FillPolicy always() { return FillPolicy(Kind::Always, 1.0, 1); }
    static FillPolicy never() { return FillPolicy(Kind::Never, 0.0, 1); }
    static FillPolicy probability(double chance01) { return FillPolicy(Kind::Probability, chance01, 1); }
    // The k-th, 2k-th, ... request of a network fills; the others find no ad.
    static FillPolicy everyKth(int k) { return FillPolicy(Kind::EveryKth, 1.0, k); }

    // Reads "always", "never", a probability "P" between 0 and 1, or "every:K" with K >= 1. On bad text
    // returns nothing and sets `error` to a message that quotes the text and lists the accepted forms.
    static std::optional<FillPolicy> parse(std::string_view text, std::string& error);

    // `requestNumber` counts this network's fill decisions from 1; `draw01` is a uniform draw in [0, 1).
    bool fills(long requestNumber, double draw01) const;

    Kind kind() const { return kind_; }
    double chance01() const { return chance01_; }
    int period() const { return period_; }
    std::string describe() const;

    bool operator==(const FillPolicy&) const = default;

private:
    FillPolicy(Kind kind, double chance01, int period) : kind_(kind), chance01_(chance01), period_(period) {}

    Kind kind_;
    double chance01_;
    int period_;
};

} // namespace engine::ads
