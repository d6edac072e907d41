/*
 * Checks how the text of a fill policy turns into yes-or-no answers. One table pairs texts that
 * parse with a fixed list of draws and compares the answers as a string of letters; another holds
 * texts that must be refused and looks for a piece of the error. The request number and the draw
 * are both passed in, so the answers don't depend on a random source.
 */
#include "engine/ads/FillPolicy.h"

#include <gtest/gtest.h>

namespace engine::ads {
namespace {

struct FillCase {
    const char* text;
    std::vector<double> draws;
    std::string expected; // one letter per request: F filled, n no fill
};

class FillPolicyCases : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillPolicyCases, DecidesEachRequest) {
    const FillCase& c = GetParam();
    std::string error;
    std::optional<FillPolicy> policy = FillPolicy::parse(c.text, error);
    ASSERT_TRUE(policy) << error;
    std::string got;
    // Requests count from 1, not 0, which is why every:3 fills the third and sixth and gives
    // nnFnnF.
    for (std::size_t i = 0; i < c.draws.size(); ++i) got += policy->fills(long(i) + 1, c.draws[i]) ? 'F' : 'n';
    EXPECT_EQ(got, c.expected);
}

// The value 0.5 is in the list to pin the boundary: a draw fills when it is below the probability,
// so "0.5" fills for 0.0, 0.3 and 0.25 but not for 0.5 itself. In the same way the draw 0.0 shows
// that "0" doesn't fill even at the lowest draw.
const std::vector<double> kDraws{0.0, 0.3, 0.5, 0.7, 0.99, 0.25};

INSTANTIATE_TEST_SUITE_P(Table, FillPolicyCases,
                         ::testing::Values(FillCase{"always", kDraws, "FFFFFF"}, FillCase{"never", kDraws, "nnnnnn"},
                                           FillCase{"0.5", kDraws, "FFnnnF"}, FillCase{"0", kDraws, "nnnnnn"},
                                           FillCase{"1", kDraws, "FFFFFF"}, FillCase{"every:1", kDraws, "FFFFFF"},
                                           FillCase{"every:3", kDraws, "nnFnnF"},
                                           FillCase{"every:2", kDraws, "nFnFnF"}));

TEST(FillPolicyParse, BadTextIsRejectedWithAMessageQuotingIt) {
    struct Bad {
        const char* text;
        const char* message;
    };
    const Bad cases[] = {
        {"", "\"\" is not a fill policy: use always, never, a probability between 0 and 1 (such as 0.25) or every:K"},
        {"sometimes", "\"sometimes\" is not a fill policy"},
        {"1.5", "\"1.5\" is not a fill policy"},
        {"-0.1", "\"-0.1\" is not a fill policy"},
        {"0.5x", "\"0.5x\" is not a fill policy"},
        {"Always", "\"Always\" is not a fill policy"},
        {"every:0", "\"every:0\" needs a whole number K of at least 1 after every:"},
        {"every:", "\"every:\" needs a whole number K"},
        {"every:-2", "\"every:-2\" needs a whole number K"},
        {"every:2.5", "\"every:2.5\" needs a whole number K"},
    };
    for (const Bad& bad : cases) {
        std::string error;
        EXPECT_FALSE(FillPolicy::parse(bad.text, error)) << bad.text;
        // A fragment is enough, so the list of accepted forms is spelled out in just one entry.
        EXPECT_NE(error.find(bad.message), std::string::npos) << "for \"" << bad.text << "\" got: " << error;
    }
}

} // namespace
} // namespace engine::ads
