/*
 * Checks what happens between asking for a full-screen ad and its end: the loading screen, the
 * decision about two seconds later, the choice between two networks, and the reward. Requests go
 * through the controller; the tests step past the decision and then look at the ad on screen, the
 * messages, the log and the coins. A static flag such as menutarch marks which reward is pending;
 * it must be set before the video ends and is cleared when the reward is granted. Fill policies
 * decide which network has something to show.
 */
#include "ads/ZelkaRewarded.h"
#include "ads/support/AdSceneFixture.h"
#include "enemies/DogAttack.h"
#include "engine/core/Log.h"
#include "menu/Menu_S.h"

using engine::ads::AdNetworkId;
using engine::ads::FillPolicy;
using engine::ads::FullScreenKind;
using game::GoogleAdMobController;

class AdDisplayTest : public game_testing::AdSceneFixture {
protected:
    // Varies just the two fill policies and keeps the remaining settings repeatable.
    static engine::ads::TestAdSettings withFill(FillPolicy primary, FillPolicy secondary) {
        engine::ads::TestAdSettings settings = deterministicAds();
        settings.primaryFill = primary;
        settings.secondaryFill = secondary;
        return settings;
    }
};

TEST_F(AdDisplayTest, TheLoadingScreenGoesWhenTheDecisionFalls) {
    startMenu();
    controller().ShowInterstitialAd_GoogleAdPriority();
    ASSERT_TRUE(controller().ob);
    // The checks at 1.9 s and 2.1 s bracket the decision: the loading screen stands until then and
    // gives way to the ad.
    stepSeconds(1.9f);
    EXPECT_TRUE(controller().ob);
    EXPECT_FALSE(onScreen());
    stepSeconds(0.2f);
    EXPECT_FALSE(controller().ob);
    EXPECT_EQ(messagesNamed("AdloadingScreen"), 0);
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(onScreen()->network, AdNetworkId::Primary);
    EXPECT_EQ(onScreen()->kind, FullScreenKind::Interstitial);
}

TEST_F(AdDisplayTest, TwoRequestsWithinTheDelayShareOneLoadingScreenAndDecideEachOnItsOwn) {
    startMenu();
    controller().ShowInterstitialAd_GoogleAdPriority();
    stepSeconds(1.0f);
    // Asked one second after the first, so the decisions fall at about 2 s and 3 s. The checks at
    // 2.1 s and 3.1 s come just after each.
    controller().ShowInterstitialAd_GoogleAdPriority();
    EXPECT_EQ(messagesNamed("AdloadingScreen"), 1);

    stepSeconds(1.1f);
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(onScreen()->network, AdNetworkId::Primary);
    EXPECT_FALSE(engine::Log::contains("Showing Ad: "));
    // The second decision finds the primary interstitial spent and asks the secondary network, which cannot
    // show over the first.
    stepSeconds(1.0f);
    EXPECT_EQ(engine::Log::countOf("Showing Ad: Interstitial_Android"), 1u);
    EXPECT_TRUE(engine::Log::contains("Error showing Ad Unit Interstitial_Android: "));
}

// A video asked for while an interstitial plays (the skip of a chapter's opening asks for one) starts when
// the interstitial ends, and grants; it used to fail to show with nobody told, leaving its reward pending.
TEST_F(AdDisplayTest, AVideoAskedForDuringAnInterstitialPlaysAfterIt) {
    startMenu();
    controller().ShowInterstitialAd_GoogleAdPriority();
    // The interstitial appears at about 2 s and the video's decision falls at about 2.5 s, while
    // it is still playing. The video is then seen on screen at 6 s and has paid by 9.5 s.
    stepSeconds(0.5f);
    // Marks a pending menu reward, worth 50 coins; the grant sets it back to 0.
    game::Menu_S::menutarch = 1;
    controller().ShowRewardedAd_GoogleAdPriority();
    stepSeconds(2.0f);
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(onScreen()->kind, FullScreenKind::Interstitial);
    stepSeconds(3.5f);
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(onScreen()->kind, FullScreenKind::Rewarded);
    EXPECT_FALSE(engine::Log::contains("Error showing Ad Unit Rewarded_Android"));
    stepSeconds(3.5f);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(game::Menu_S::menutarch, 0);
}

TEST_F(AdDisplayTest, ADecisionSurvivesASceneLoad) {
    startMenu();
    game::Menu_S::menutarch = 1;
    controller().ShowRewardedAd_GoogleAdPriority();
    stepSeconds(0.5f);
    // Loaded half a second into the delay. The loading screen goes with the old scene, but the
    // pending decision and the static flag outlive it, so the video still shows about two seconds
    // after the request.
    scenes().loadScene("Levels");
    step();
    ASSERT_EQ(scenes().activeScene()->name(), "Levels");
    EXPECT_FALSE(controller().ob);

    stepSeconds(1.6f);
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(onScreen()->kind, FullScreenKind::Rewarded);
    stepSeconds(3.2f);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(game::Menu_S::menutarch, 0);
    EXPECT_EQ(messagesNamed("rewardgivenob"), 1);
}

TEST_F(AdDisplayTest, OfflineARewardedRequestShowsOnlyTheNoInternetMessageAndKeepsTheFlag) {
    engine::ads::TestAdSettings settings = deterministicAds();
    settings.online = false;
    startMenu(settings);
    game::DogAttack::counterGet2ndChnce = 1;

    controller().ShowRewardedAd_GoogleAdPriority();
    // The second rewarded request leaves the count at one message, and the three interstitial
    // requests that follow add neither a loading screen nor a message of their own.
    controller().ShowRewardedAd_ZelkaAdPriority();
    EXPECT_EQ(messagesNamed("nointernetconnect"), 1);
    controller().ShowInterstitialAd_GoogleAdPriority();
    controller().ShowInterstitialAd_ZelkaAdPriority();
    controller().ShowRewardedInterstitialAd();
    EXPECT_EQ(messagesNamed("AdloadingScreen"), 0);
    EXPECT_EQ(messagesNamed("reward_intob"), 0);

    // Well past the two-second delay, so a decision that had been queued in spite of being offline
    // would show here.
    stepSeconds(5.0f);
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(messagesNamed("novideoload"), 0);
    // The flag stays set because no reward was granted.
    EXPECT_EQ(game::DogAttack::counterGet2ndChnce, 1);
    EXPECT_FALSE(engine::Log::contains("Showing Ad: "));
}

// An empty shows means that no ad may appear; in these rows that goes together with the no-video
// message.
struct RewardedFallbackCase {
    const char* name;
    bool secondaryFirst;
    FillPolicy primary;
    bool withSecondaryBehaviour;
    std::optional<AdNetworkId> shows;
    bool noVideoMessage;
};

class RewardedFallbackTest : public AdDisplayTest,
                             public ::testing::WithParamInterface<RewardedFallbackCase> {};

TEST_P(RewardedFallbackTest, TheDecisionGoesByPriorityAndLoadedState) {
    const RewardedFallbackCase& row = GetParam();
    // The secondary network fills in every row, so whether it can serve depends on its behaviour
    // being in the scene.
    startMenu(withFill(row.primary, FillPolicy::always()));
    if (!row.withSecondaryBehaviour) {
        scenes().destroy(*scenes().find<game::ZelkaRewarded>());
        // Lets the destruction take effect before the request is made.
        step();
    }
    if (row.secondaryFirst)
        controller().ShowRewardedAd_ZelkaAdPriority();
    else
        controller().ShowRewardedAd_GoogleAdPriority();
    stepSeconds(2.1f);
    // Stops the test on a mismatch, so the values read below are known to be there.
    ASSERT_EQ(onScreen().has_value(), row.shows.has_value());
    if (row.shows) {
        EXPECT_EQ(onScreen()->network, *row.shows);
        EXPECT_EQ(onScreen()->kind, FullScreenKind::Rewarded);
    }
    EXPECT_EQ(messagesNamed("novideoload"), row.noVideoMessage ? 1 : 0);
}

// The preferred network shows when it can, otherwise the other one steps in. The message appears
// when the primary has no ad and the secondary behaviour is gone.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedFallbackTest,
    ::testing::Values(
        RewardedFallbackCase{"PrimaryFirstPrimaryLoaded", false, FillPolicy::always(), true,
                             AdNetworkId::Primary, false},
        RewardedFallbackCase{"PrimaryFirstPrimaryEmpty", false, FillPolicy::never(), true,
                             AdNetworkId::Secondary, false},
        RewardedFallbackCase{"PrimaryFirstNeither", false, FillPolicy::never(), false, std::nullopt, true},
        RewardedFallbackCase{"SecondaryFirstBoth", true, FillPolicy::always(), true, AdNetworkId::Secondary,
                             false},
        RewardedFallbackCase{"SecondaryFirstNoSecondary", true, FillPolicy::always(), false,
                             AdNetworkId::Primary, false},
        RewardedFallbackCase{"SecondaryFirstNeither", true, FillPolicy::never(), false, std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdDisplayTest, InterstitialFallbackGoesByPriority) {
    startMenu(withFill(FillPolicy::always(), FillPolicy::always()));
    controller().ShowInterstitialAd_ZelkaAdPriority();
    stepSeconds(2.1f);
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(onScreen()->network, AdNetworkId::Secondary);
    // The primary ad was not used up by the secondary's turn, which is what lets the second
    // request show it.
    EXPECT_TRUE(controller().interstitialAd->isLoaded());
    // Gives the first ad time to end, since a second one cannot show over it.
    stepSeconds(3.5f);

    controller().ShowInterstitialAd_GoogleAdPriority();
    stepSeconds(2.1f);
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(onScreen()->network, AdNetworkId::Primary);
}

TEST_F(AdDisplayTest, AnUnreadySecondaryVideoShowsNeitherVideoNorMessage) {
    // The secondary behaviour exists but has nothing loaded. The decision still goes to it and
    // ends in a NOT_READY error in the log, unlike the case where the behaviour is absent and the
    // message appears.
    startMenu(withFill(FillPolicy::never(), FillPolicy::never()));
    controller().ShowRewardedAd_GoogleAdPriority();
    stepSeconds(2.2f);
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(messagesNamed("novideoload"), 0);
    EXPECT_TRUE(engine::Log::contains("Error showing Ad Unit Rewarded_Android: NOT_READY"));
}

TEST_F(AdDisplayTest, ASkippedSecondaryVideoGrantsNothing) {
    engine::ads::TestAdSettings settings = withFill(FillPolicy::never(), FillPolicy::always());
    settings.outcome = engine::ads::ShowOutcome::Skip;
    startMenu(settings);
    game::Menu_S::menutarch = 1;
    controller().ShowRewardedAd_GoogleAdPriority();
    stepSeconds(2.1f);
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(onScreen()->network, AdNetworkId::Secondary);
    stepSeconds(3.0f);
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(coins(), 0);
    // A skip leaves the reward pending: the flag is neither paid out nor cleared.
    EXPECT_EQ(game::Menu_S::menutarch, 1);
    EXPECT_EQ(messagesNamed("rewardgivenob"), 0);
    EXPECT_FALSE(engine::Log::contains("Zelka Ads Rewarded Ad Completed"));
}

TEST_F(AdDisplayTest, ACompletedSecondaryVideoGrantsAndReloads) {
    startMenu(withFill(FillPolicy::never(), FillPolicy::always()));
    game::Menu_S::menutarch = 1;
    controller().ShowRewardedAd_GoogleAdPriority();
    // About two seconds of delay plus the whole video, so the reward has been paid by now.
    stepSeconds(2.1f + 3.2f);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(engine::Log::countOf("Zelka Ads Rewarded Ad Completed"), 1u);
    // Ready again means that the placement was reloaded after the video that used it up.
    EXPECT_TRUE(networks().secondary().isReady("Rewarded_Android"));
}
