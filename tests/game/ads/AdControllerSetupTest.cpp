/*
 * Checks how the ad controller sets itself up: one instance across scene loads, ad unit ids by
 * platform and test mode, banners, and the rewarded interstitial's cycle of loading, showing and
 * refilling. The scene tests start the simulated ad networks with repeatable settings, load the
 * menu and step time past the load and show delays. They then read the controller's fields, the ad
 * on screen, the messages in the scene and the coins. The last suite repeats the id checks for the
 * secondary network through scene data.
 */
#include "ads/ZelkaADSInitilization.h"
#include "ads/ZelkaIntertisial.h"
#include "ads/ZelkaRewarded.h"
#include "ads/support/AdSceneFixture.h"
#include "engine/ads/AdUnitDefaults.h"
#include "engine/core/Log.h"

using engine::ads::AdPosition;
using engine::ads::AdSize;
using engine::ads::RuntimePlatform;
using game::GoogleAdMobController;
using Kind = GoogleAdMobController::AdKind;

class AdControllerSetupTest : public game_testing::AdSceneFixture {};

TEST_F(AdControllerSetupTest, AReloadedMenuKeepsTheFirstControllerAndItsAds) {
    startMenu();
    GoogleAdMobController* first = &controller();
    // Kept as a bare address to prove later that the very same ad object survived, not that an
    // equal one was loaded again.
    const engine::ads::InterstitialAd* loaded = first->interstitialAd.get();
    ASSERT_TRUE(loaded && loaded->isLoaded());

    // The second load brings in the menu's controller again; after two frames just the first may
    // remain, still holding its loaded ad.
    load("Menu");
    step(2);

    EXPECT_EQ(GoogleAdMobController::Instance(scenes()), first);
    EXPECT_EQ(scenes().findAll<GoogleAdMobController>().size(), 1u);
    EXPECT_EQ(first->interstitialAd.get(), loaded);
    EXPECT_TRUE(first->interstitialAd->isLoaded());
    EXPECT_EQ(first->gameObject().path(), "//AdController");
}

// Test mode takes the default units of the platform and live mode the ids set on the controller.
// Desktop gives empty ids in both modes, and so does the Windows editor in test mode.
TEST_F(AdControllerSetupTest, AdUnitsFollowTestModeAndPlatform) {
    const engine::ads::AdUnitDefaults units;
    struct Row {
        RuntimePlatform platform;
        bool test;
        std::string banner, interstitial, rewarded, rewardedInterstitial;
    };
    const Row rows[] = {
        {RuntimePlatform::Android, true, units.androidBannerUnit, units.androidInterstitialUnit,
         units.androidRewardedUnit, units.androidRewardedInterstitialUnit},
        {RuntimePlatform::Ios, true, units.iosBannerUnit, units.iosInterstitialUnit, units.iosRewardedUnit,
         units.iosRewardedInterstitialUnit},
        {RuntimePlatform::Desktop, true, "", "", "", ""},
        {RuntimePlatform::WindowsEditor, true, "", "", "", ""},
        {RuntimePlatform::Android, false, "a-banner", "a-inter", "a-rewarded", "a-rewarded-int"},
        {RuntimePlatform::Ios, false, "i-banner", "i-inter", "i-rewarded", "i-rewarded-int"},
        {RuntimePlatform::Desktop, false, "", "", "", ""},
    };
    startAds();
    for (const Row& row : rows) {
        engine::ads::TestAdSettings settings = deterministicAds();
        settings.platform = row.platform;
        // The controller has no platform setting of its own, so the networks are started anew with
        // the row's platform before the ids are asked for.
        engine::ads::AdNetworks::start(settings);
        GoogleAdMobController c;
        c.Test = row.test;
        // Each id differs from the others, so a mix-up of platform or ad kind shows in the
        // comparison.
        c.Andriod_Banner_ID = "a-banner";
        c.Andriod_Intertisial_ID = "a-inter";
        c.Andriod_Rewarded_ID = "a-rewarded";
        c.Andriod_Rewarded_Int_ID = "a-rewarded-int";
        c.IOS_Banner_ID = "i-banner";
        c.IOS_Intertisial_ID = "i-inter";
        c.IOS_Rewarded_ID = "i-rewarded";
        c.IOS_Rewarded_Int_ID = "i-rewarded-int";
        // Names the row in a failure message, since the loop's assertions look the same for all
        // rows.
        SCOPED_TRACE(std::string(engine::ads::runtimePlatformName(row.platform)) +
                     (row.test ? " test" : " live"));
        EXPECT_EQ(c.adUnitId(Kind::Banner), row.banner);
        EXPECT_EQ(c.adUnitId(Kind::Interstitial), row.interstitial);
        EXPECT_EQ(c.adUnitId(Kind::Rewarded), row.rewarded);
        EXPECT_EQ(c.adUnitId(Kind::RewardedInterstitial), row.rewardedInterstitial);
    }
}

TEST_F(AdControllerSetupTest, BannersAfterInitialisation) {
    startAds();
    load("Menu");
    // Has to be set before the networks finish initialising, because the banner is created then
    // with the position it finds.
    controller().BannerPosition = GoogleAdMobController::BannerAdPosition::Center;
    // Before the network has initialised there is no rectangle to show: the request does nothing.
    controller().ShowRecBanner();
    stepSeconds(1.2f);

    ASSERT_TRUE(controller().bannerView && controller().bannerViewRec);
    EXPECT_EQ(controller().bannerView->position(), AdPosition::Center);
    // Checks the number behind the name as well, so that reordering the enumeration does not pass
    // unnoticed.
    EXPECT_EQ(int(controller().bannerView->position()), 6);
    EXPECT_TRUE(controller().bannerView->isOnScreen());
    EXPECT_EQ(controller().bannerViewRec->size(), AdSize::mediumRectangle());
    EXPECT_EQ(controller().bannerViewRec->position(), AdPosition::BottomRight);
    EXPECT_TRUE(controller().bannerViewRec->isLoaded());
    // The rectangle is loaded in advance but stays hidden until asked for, and it sits at the
    // bottom right whatever BannerPosition says.
    EXPECT_TRUE(controller().bannerViewRec->isHidden());
    EXPECT_EQ(controller().bannerView->adUnitId(), engine::ads::AdUnitDefaults{}.androidBannerUnit);
    EXPECT_EQ(controller().bannerViewRec->adUnitId(), controller().bannerView->adUnitId());

    controller().ShowRecBanner();
    // The rectangle appears about two seconds after the request: still hidden at 1.9 s, on screen
    // at 2.1 s.
    stepSeconds(1.9f);
    EXPECT_TRUE(controller().bannerViewRec->isHidden());
    stepSeconds(0.2f);
    EXPECT_TRUE(controller().bannerViewRec->isOnScreen());
}

TEST_F(AdControllerSetupTest, CustomPositionMakesNoBanner) {
    startAds();
    load("Menu");
    controller().BannerPosition = GoogleAdMobController::BannerAdPosition::Custom;
    stepSeconds(1.2f);
    EXPECT_FALSE(controller().bannerView);
    // Custom suppresses the plain banner alone; the rectangle is still created.
    EXPECT_TRUE(controller().bannerViewRec);
}

TEST_F(AdControllerSetupTest, RewardedInterstitialRefillsAndDropsTheOneLoadedDuringItsShow) {
    startMenu();
    auto first = controller().rewardedInterstitialAd;
    ASSERT_TRUE(first);

    controller().ShowRewardedInterstitialAd();
    EXPECT_EQ(messagesNamed("reward_intob"), 1);
    EXPECT_EQ(messagesNamed("AdloadingScreen"), 0);
    // Two seconds for the delay before the ad shows, and one more to be well inside its playing
    // time.
    stepSeconds(2.0f + 1.0f);
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(onScreen()->kind, engine::ads::FullScreenKind::RewardedInterstitial);
    // Loaded while the first one plays: the field already holds the next one.
    auto second = controller().rewardedInterstitialAd;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);

    int frames = 0;
    // Steps until the controller empties its field, which happens as the playing ad closes and
    // takes the waiting second ad with it. The limit of 600 frames keeps a failure from hanging
    // the test.
    while (controller().rewardedInterstitialAd && frames++ < 600)
        step();
    EXPECT_FALSE(onScreen());
    // The reward reaches the coins through the main-loop hand-over, a frame later.
    EXPECT_EQ(coins(), 0);
    step();
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(messagesNamed("rewardgivenob"), 1);

    stepSeconds(1.0f);
    ASSERT_TRUE(controller().rewardedInterstitialAd);
    // The refill must be a new ad, not the one that was dropped.
    EXPECT_NE(controller().rewardedInterstitialAd, second);
}

TEST_F(AdControllerSetupTest, RewardedInterstitialNotLoadedFallsBackToTheSecondaryInterstitialWithoutCoins) {
    engine::ads::TestAdSettings settings = deterministicAds();
    // With the primary network never filling, the field stays empty and the decision goes to the
    // secondary network's interstitial, which pays no coins.
    settings.primaryFill = engine::ads::FillPolicy::never();
    startMenu(settings);
    EXPECT_FALSE(controller().rewardedInterstitialAd);

    controller().ShowRewardedInterstitialAd();
    stepSeconds(2.1f);
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(onScreen()->network, engine::ads::AdNetworkId::Secondary);
    EXPECT_EQ(onScreen()->adUnit, "Interstitial_Android");
    stepSeconds(4.0f);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(messagesNamed("rewardgivenob"), 0);
    EXPECT_FALSE(controller().rewardedInterstitialAd);
}

// An empty gameId stands for a platform without a secondary game; initialisation is then expected
// to fail and the placements to stay empty.
struct SecondaryIdsCase {
    const char* name;
    RuntimePlatform platform;
    bool test;
    std::string gameId, interstitial, rewarded;
};

class SecondaryIdsTest : public game_testing::AdSceneFixture,
                         public ::testing::WithParamInterface<SecondaryIdsCase> {};

TEST_P(SecondaryIdsTest, GameIdAndPlacementsFollowPlatformAndTestMode) {
    const SecondaryIdsCase& row = GetParam();
    // The ids go into the scene data, so this must come before startMenu loads the menu. The
    // values pass through the same loading as a real scene's.
    writeMenu(std::string(R"("Test": )") + (row.test ? "true" : "false") +
              R"(, "Andriod_ZelkaAD_ID": "1111111", "IOS_ZelkaAD_ID": "2222222")");
    engine::ads::TestAdSettings settings = deterministicAds();
    settings.platform = row.platform;
    // Appended to the list, so the default ids stay known beside the two live ones.
    settings.secondaryGameIds.insert(settings.secondaryGameIds.end(), {"1111111", "2222222"});
    startMenu(settings);
    GoogleAdMobController& c = controller();
    EXPECT_EQ(c.gameObject().getComponent<game::ZelkaADSInitilization>()->_gameId, row.gameId);
    EXPECT_EQ(c.gameObject().getComponent<game::ZelkaIntertisial>()->_adUnitId, row.interstitial);
    EXPECT_EQ(c.gameObject().getComponent<game::ZelkaRewarded>()->_adUnitId, row.rewarded);
    EXPECT_EQ(networks().secondary().testMode(), row.test);
    // Started and failed are checked as opposites: a row with a game id must be initialised
    // without the error in the log, and a row without one the reverse.
    EXPECT_EQ(networks().secondary().isInitialized(), !row.gameId.empty());
    EXPECT_EQ(engine::Log::contains("Zelka Ads Initialization Failed: INVALID_ARGUMENT - "),
              row.gameId.empty());
}

const std::string kTestGame = engine::ads::AdUnitDefaults{}.secondaryTestGameId;

// The Windows editor row is live yet expects the test game and the Android placements, while
// desktop expects nothing even in test mode. The row names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondaryIdsTest,
    ::testing::Values(SecondaryIdsCase{"AndroidTest", RuntimePlatform::Android, true, kTestGame,
                                       "Interstitial_Android", "Rewarded_Android"},
                      SecondaryIdsCase{"IosTest", RuntimePlatform::Ios, true, kTestGame, "Interstitial_iOS",
                                       "Rewarded_iOS"},
                      SecondaryIdsCase{"AndroidLive", RuntimePlatform::Android, false, "1111111",
                                       "Interstitial_Android", "Rewarded_Android"},
                      SecondaryIdsCase{"IosLive", RuntimePlatform::Ios, false, "2222222", "Interstitial_iOS",
                                       "Rewarded_iOS"},
                      SecondaryIdsCase{"WindowsEditorLive", RuntimePlatform::WindowsEditor, false, kTestGame,
                                       "Interstitial_Android", "Rewarded_Android"},
                      SecondaryIdsCase{"DesktopTest", RuntimePlatform::Desktop, true, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });
