/*
 * Checks how interstitial and rewarded ads behave on the secondary network, mostly through the
 * lines written to the log. For the show tests the primary network is given no ads, so a show
 * asked of the controller falls through to the secondary one, and time is stepped until the show
 * has ended. Load lines are compared with a count taken after the menu has started.
 */
#include "ads/support/AdSceneFixture.h"
#include "engine/core/Log.h"

#include <string>

using engine::Log;
using engine::ads::FillPolicy;
using engine::ads::ShowOutcome;

// The two secondary placements share their loading, showing and failure lines; what each does apart from the
// other is pinned here.
class SecondaryPlacementTest : public game_testing::AdSceneFixture {
protected:
    // Only the secondary network has ads, so every show falls back to it.
    static engine::ads::TestAdSettings secondaryOnly(ShowOutcome outcome) {
        engine::ads::TestAdSettings settings = deterministicAds();
        settings.primaryFill = FillPolicy::never();
        settings.outcome = outcome;
        return settings;
    }
};

TEST_F(SecondaryPlacementTest, EachPlacementWordsItsLoadFailureItsOwnWay) {
    engine::ads::TestAdSettings settings = deterministicAds();
    settings.secondaryFill = FillPolicy::never();
    startMenu(settings);
    EXPECT_TRUE(Log::contains("Error loading Ad Unit: Interstitial_Android - "));
    EXPECT_TRUE(Log::contains("Error loading Ad Unit Rewarded_Android: "));
}

TEST_F(SecondaryPlacementTest, TheInterstitialReloadsAfterEveryShowItFinishes) {
    startMenu(secondaryOnly(ShowOutcome::Skip));
    // Loads made while the menu started may already be in the log, so only the difference of one
    // counts.
    const std::size_t loads = Log::countOf("Loading Ad: Interstitial_Android");
    controller().ShowInterstitialAd_GoogleAdPriority();
    stepSeconds(2.1f + 3.2f);
    EXPECT_EQ(Log::countOf("Showing Ad: Interstitial_Android"), 1u);
    EXPECT_EQ(Log::countOf("Loading Ad: Interstitial_Android"), loads + 1);
}

TEST_F(SecondaryPlacementTest, TheRewardedVideoReloadsWhenItStartsAndGrantsNothingWhenSkipped) {
    startMenu(secondaryOnly(ShowOutcome::Skip));
    const std::size_t loads = Log::countOf("Loading Ad: Rewarded_Android");
    const int coinsBefore = coins();
    controller().ShowRewardedAd_GoogleAdPriority();
    stepSeconds(2.1f + 3.2f);
    EXPECT_FALSE(Log::contains("Showing Ad: Rewarded_Android")) << "the rewarded video shows without a line";
    // A skipped video still brings one reload, since the load follows the video's start and not
    // its reward.
    EXPECT_EQ(Log::countOf("Loading Ad: Rewarded_Android"), loads + 1);
    EXPECT_FALSE(Log::contains("Zelka Ads Rewarded Ad Completed"));
    // Compared with the balance before the show, so the check does not depend on what was stored.
    EXPECT_EQ(coins(), coinsBefore);
}
