/*
 * Drives the primary ad network through load, show and close, and compares the callbacks with an
 * ordered event log kept by the rig. A test fixes the settings, builds the rig from them,
 * subscribes, loads, lets time pass and then shows. Time is moved by hand, with networks.tick
 * followed by queue.drain where the gap between the two matters. Callbacks arrive off the main
 * thread unless setDeliverOnMainLoop moves them into the drain, and several tests check which
 * thread they ran on.
 */
#include "AdTestRig.h"

#include "engine/ads/AdUnitDefaults.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/ads/RewardedInterstitialAd.h"

#include <gtest/gtest.h>

namespace engine::ads {
namespace {

using testing::AdTestRig;
using testing::deterministicSettings;

const AdUnitDefaults kUnits;

// Subscribes to every event of a rewarded ad, recording it by name.
void recordEvents(AdTestRig& rig, RewardedAd& ad) {
    ad.onAdLoaded().subscribe([&rig] { rig.record("loaded"); });
    ad.onAdFailedToLoad().subscribe([&rig](const AdError& e) { rig.record("failed to load " + std::to_string(e.number())); });
    ad.onAdOpening().subscribe([&rig] { rig.record("opening"); });
    ad.onAdFailedToShow().subscribe([&rig](const AdError& e) { rig.record("failed to show " + std::to_string(e.number())); });
    ad.onUserEarnedReward().subscribe([&rig](const Reward& r) { rig.record("earned " + r.type + " " + std::to_string(r.amount)); });
    ad.onAdClosed().subscribe([&rig] { rig.record("closed"); });
}

TEST(PrimaryAdNetwork, LoadAnswersAfterTheLatencyOnTheNetworksThread) {
    AdTestRig rig;
    InterstitialAd ad(rig.primary, kUnits.androidInterstitialUnit);
    // Starts as the opposite of the expected value, so the last check also fails if the callback
    // doesn't run.
    bool onMain = true;
    ad.onAdLoaded().subscribe([&] {
        rig.record("loaded");
        onMain = rig.onMainThread();
    });
    ad.loadAd(AdRequest{});

    // The answer is due between 0.4 and 0.5 seconds after the request, so the first stretch must
    // leave the ad unloaded and the log empty.
    rig.frames(0.4);
    EXPECT_FALSE(ad.isLoaded());
    EXPECT_TRUE(rig.events.empty());
    rig.frames(0.1);
    EXPECT_TRUE(ad.isLoaded());
    EXPECT_EQ(rig.events, std::vector<std::string>{"loaded"});
    EXPECT_FALSE(onMain);
}

TEST(PrimaryAdNetwork, LoadFailsForEmptyUnknownOfflineAndUnfilled) {
    struct Case {
        const char* name;
        std::string unit;
        bool online;
        FillPolicy fill;
        AdError::Code code;
    };
    // The two bad units are paired with a network that is online and fills, and the offline case
    // with one that would fill. Each row therefore has a single cause for its error code.
    const Case cases[] = {
        {"empty unit", "", true, FillPolicy::always(), AdError::Code::InvalidRequest},
        {"unknown unit", "ca-app-pub-0000000000000000/0000000000", true, FillPolicy::always(), AdError::Code::InvalidRequest},
        {"offline", kUnits.androidRewardedUnit, false, FillPolicy::always(), AdError::Code::NetworkError},
        {"no fill", kUnits.iosRewardedUnit, true, FillPolicy::never(), AdError::Code::NoFill},
    };
    for (const Case& c : cases) {
        // The rig takes its settings when it is built, so they have to be complete before that.
        TestAdSettings settings = deterministicSettings();
        settings.online = c.online;
        settings.primaryFill = c.fill;
        AdTestRig rig(settings);
        RewardedAd ad(rig.primary, c.unit);
        std::optional<AdError> error;
        ad.onAdFailedToLoad().subscribe([&](const AdError& e) { error = e; });
        ad.loadAd(AdRequest{});
        rig.frames(1.0);
        // Stops the test here if no error came, because the next lines read through the optional.
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->code, c.code) << c.name;
        EXPECT_FALSE(error->message.empty()) << c.name;
        EXPECT_FALSE(ad.isLoaded()) << c.name;
    }
}

TEST(PrimaryAdNetwork, AnIdListedInTheSettingsLoads) {
    TestAdSettings settings = deterministicSettings();
    // The id is not among the defaults; listing it is what separates this load from the unknown
    // unit that ends in InvalidRequest.
    settings.primaryAdUnits.push_back("house-own-unit");
    AdTestRig rig(settings);
    InterstitialAd ad(rig.primary, "house-own-unit");
    ad.loadAd(AdRequest{});
    rig.frames(0.5);
    EXPECT_TRUE(ad.isLoaded());
}

TEST(PrimaryAdNetwork, OnMainLoopDeliveryRunsCallbacksInTheDrainOnly) {
    AdTestRig rig;
    rig.primary.setDeliverOnMainLoop(true);
    InterstitialAd ad(rig.primary, kUnits.androidInterstitialUnit);
    bool onMain = false;
    ad.onAdLoaded().subscribe([&] { onMain = rig.onMainThread(); rig.record("loaded"); });
    ad.loadAd(AdRequest{});

    // Ticking without a drain opens the gap under test: the ad already counts as loaded while its
    // callback still waits in the queue.
    rig.networks.tick(0.5);
    EXPECT_TRUE(ad.isLoaded());
    EXPECT_TRUE(rig.events.empty()) << "ran before the main loop drained";
    rig.queue.drain();
    EXPECT_EQ(rig.events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(onMain);
}

TEST(PrimaryAdNetwork, EventsOfADestroyedAdAreDropped) {
    AdTestRig rig;
    rig.primary.setDeliverOnMainLoop(true);
    auto ad = std::make_unique<RewardedAd>(rig.primary, kUnits.androidRewardedUnit);
    recordEvents(rig, *ad);
    ad->loadAd(AdRequest{});
    rig.networks.tick(0.5); // the loaded event waits in the queue
    // The ad goes away while its event is queued. The drain must then skip the event rather than
    // call into the destroyed object.
    ad.reset();
    rig.queue.drain();
    EXPECT_TRUE(rig.events.empty());
}

// One row per way a show can end, with the time allowed for it after show and the whole log
// expected by then.
struct OutcomeCase {
    ShowOutcome outcome;
    double endsAfterSeconds;
    std::vector<std::string> events;
};

class RewardedOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(RewardedOutcome, EndsByTheOutcomeSetting) {
    const OutcomeCase& c = GetParam();
    TestAdSettings settings = deterministicSettings();
    settings.outcome = c.outcome;
    // The times in the table are set against these 3 seconds: Complete gets 3.1, just past the
    // end, while Skip and Close must be over by 1.6.
    settings.durationSeconds = 3.0;
    AdTestRig rig(settings);
    RewardedAd ad(rig.primary, kUnits.androidRewardedUnit);
    recordEvents(rig, ad);
    int callbackRewards = 0;
    ad.loadAd(AdRequest{});
    rig.frames(0.5);
    // The reward reaches the game by two routes, the event and this callback. The log covers the
    // first and the counter the second, and both must stay silent unless the ad is watched to its
    // end.
    ad.show([&](const Reward&) { ++callbackRewards; });
    // Checked before another frame runs, so the load is used up by the call to show itself.
    EXPECT_FALSE(ad.isLoaded()) << "one load serves one show";

    rig.frames(c.endsAfterSeconds);
    EXPECT_EQ(rig.events, c.events);
    EXPECT_FALSE(rig.networks.screen().fullScreenAd());
    bool earned = c.outcome == ShowOutcome::Complete;
    EXPECT_EQ(callbackRewards, earned ? 1 : 0);
}

// Complete gives the reward before it closes. Fail reports the failure with neither an opening nor
// a closing event, so code waiting for "closed" has to handle a failed show as well.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardedOutcome,
    ::testing::Values(OutcomeCase{ShowOutcome::Complete, 3.1, {"loaded", "opening", "earned Reward 10", "closed"}},
                      OutcomeCase{ShowOutcome::Skip, 1.6, {"loaded", "opening", "closed"}},
                      OutcomeCase{ShowOutcome::Close, 1.6, {"loaded", "opening", "closed"}},
                      OutcomeCase{ShowOutcome::Fail, 0.1, {"loaded", "failed to show 0"}}));

TEST(PrimaryAdNetwork, TheScreenShowsTheAdUntilItEnds) {
    AdTestRig rig;
    RewardedAd ad(rig.primary, kUnits.androidRewardedUnit);
    recordEvents(rig, ad);
    ad.loadAd(AdRequest{});
    rig.frames(0.5);
    ad.show();
    rig.frames(1.0);

    std::optional<FullScreenAdView> view = rig.networks.screen().fullScreenAd();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->network, AdNetworkId::Primary);
    EXPECT_EQ(view->kind, FullScreenKind::Rewarded);
    // The ad lasts 3 seconds under the deterministic settings, so one second after show leaves
    // 2.0, and the 2 seconds run below bring it to its end.
    EXPECT_NEAR(view->secondsLeft, 2.0, 1e-9);
    EXPECT_TRUE(view->skipOffered);
    EXPECT_TRUE(view->closeOffered);
    rig.frames(2.0);
    EXPECT_FALSE(rig.networks.screen().fullScreenAd());
}

TEST(PrimaryAdNetwork, SkipForfeitsTheRewardAndCloseEndsAnInterstitial) {
    AdTestRig rig;
    RewardedAd rewarded(rig.primary, kUnits.androidRewardedUnit);
    recordEvents(rig, rewarded);
    // Loaded together with the rewarded ad and shown later: a loaded ad keeps while another one is
    // on screen.
    InterstitialAd interstitial(rig.primary, kUnits.androidInterstitialUnit);
    interstitial.onAdClosed().subscribe([&rig] { rig.record("interstitial closed"); });
    rewarded.loadAd(AdRequest{});
    interstitial.loadAd(AdRequest{});
    rig.frames(0.5);

    rewarded.show();
    rig.step();
    EXPECT_TRUE(rig.networks.screen().pressSkip());
    rig.step();
    interstitial.show();
    rig.step();
    // A frame has run since show, so the optional holds the interstitial and can be read directly.
    EXPECT_FALSE(rig.networks.screen().fullScreenAd()->skipOffered);
    EXPECT_FALSE(rig.networks.screen().pressSkip()) << "an interstitial offers no skip";
    EXPECT_TRUE(rig.networks.screen().pressClose());
    rig.step();

    // The log has no "earned" line, because the skip ended the rewarded ad early. The interstitial
    // adds one entry since its closing is the one event of it subscribed to.
    EXPECT_EQ(rig.events, (std::vector<std::string>{"loaded", "opening", "closed", "interstitial closed"}));
    EXPECT_FALSE(rig.networks.screen().pressClose()) << "nothing left on screen";
}

TEST(PrimaryAdNetwork, ShowFailsWhenNotLoadedOrAnotherAdIsOnScreen) {
    AdTestRig rig;
    RewardedAd first(rig.primary, kUnits.androidRewardedUnit);
    RewardedAd second(rig.primary, kUnits.androidRewardedUnit);
    RewardedAd unloaded(rig.primary, kUnits.androidRewardedUnit);
    std::vector<std::string> failures;
    // The first ad is left out because its show is meant to succeed; the list then holds the
    // failures in the order of the show calls.
    for (RewardedAd* ad : {&second, &unloaded})
        ad->onAdFailedToShow().subscribe([&failures](const AdError& e) { failures.push_back(e.message); });
    first.loadAd(AdRequest{});
    second.loadAd(AdRequest{});
    rig.frames(0.5);

    first.show();
    rig.step();
    second.show();
    // The first ad is still on screen here, yet the message is about loading: an ad that isn't
    // loaded is reported as such before the screen is considered.
    unloaded.show();
    rig.step();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "Already showing: another ad is on screen");
    EXPECT_EQ(failures[1], "Not ready: the ad has not loaded");
}

TEST(PrimaryAdNetwork, BannerIsOnScreenOnceLoadedUntilHiddenOrDestroyed) {
    AdTestRig rig;
    BannerView banner(rig.primary, kUnits.androidBannerUnit, AdSize::mediumRectangle(), AdPosition::Center);
    banner.loadAd(AdRequest{});
    // Asking for a load puts nothing on screen; the strip appears when the answer arrives, without
    // a call to show.
    EXPECT_TRUE(rig.networks.screen().visibleBanners().empty());
    rig.frames(0.5);

    ASSERT_TRUE(banner.isOnScreen());
    std::vector<BannerStrip> strips = rig.networks.screen().visibleBanners();
    ASSERT_EQ(strips.size(), 1u);
    // The screen describes the place by its own anchor, while position() further down keeps the
    // network's numbering.
    EXPECT_EQ(strips[0].anchor, ScreenAnchor::Center);
    EXPECT_EQ(strips[0].width, 300);
    EXPECT_EQ(strips[0].height, 250);
    EXPECT_EQ(int(banner.position()), 6) << "the network numbers its centre 6";

    banner.hide();
    EXPECT_TRUE(banner.isHidden());
    EXPECT_TRUE(rig.networks.screen().visibleBanners().empty());
    banner.show();
    EXPECT_EQ(rig.networks.screen().visibleBanners().size(), 1u);
    // Destroying is final: neither the show nor the new load that follows may bring the strip
    // back, even after the latency has passed.
    banner.destroy();
    banner.show();
    banner.loadAd(AdRequest{});
    rig.frames(0.5);
    EXPECT_TRUE(rig.networks.screen().visibleBanners().empty());
}

TEST(PrimaryAdNetwork, BannerHiddenBeforeItLoadsStaysOffScreen) {
    AdTestRig rig;
    BannerView banner(rig.primary, kUnits.iosBannerUnit, AdSize::banner(), AdPosition::Bottom);
    bool loaded = false;
    banner.onAdLoaded().subscribe([&] { loaded = true; });
    banner.loadAd(AdRequest{});
    // Hiding comes before the answer, so there is no strip to remove yet. The banner must remember
    // it: the load still completes and reports, but nothing appears.
    banner.hide();
    rig.frames(0.5);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(rig.networks.screen().visibleBanners().empty());
}

TEST(PrimaryAdNetwork, RewardedInterstitialLoadsStaticallyAndPaysOnlyWhenWatched) {
    TestAdSettings settings = deterministicSettings();
    // Every second request fills, so the first of the two loads below yields the error and the
    // second the ad.
    settings.primaryFill = FillPolicy::everyKth(2);
    AdTestRig rig(settings);
    // Holding the shared pointers keeps the ad alive after the load callback returns, for the show
    // further down.
    std::vector<std::shared_ptr<RewardedInterstitialAd>> ads;
    std::vector<std::string> errors;
    auto load = [&] {
        RewardedInterstitialAd::load(rig.primary, kUnits.androidRewardedInterstitialUnit, AdRequest{},
                                     [&](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error) {
                                         if (ad) ads.push_back(ad);
                                         if (error) errors.push_back(error->message);
                                         // Exactly one of the two is given: a null ad comes with
                                         // an error, and an ad comes without one.
                                         EXPECT_NE(ad == nullptr, !error);
                                     });
    };
    load();
    load();
    rig.frames(0.5);
    ASSERT_EQ(errors.size(), 1u);
    ASSERT_EQ(ads.size(), 1u);
    RewardedInterstitialAd& ad = *ads[0];
    EXPECT_TRUE(ad.canShow());
    ad.onAdPresentationStarted().subscribe([&rig] { rig.record("started"); });
    ad.onAdDismissed().subscribe([&rig] { rig.record("dismissed"); });
    ad.show([&rig](const Reward& reward) { rig.record("reward " + std::to_string(reward.amount)); });
    rig.frames(3.0);
    // The reward comes before the dismissal, so a game may settle it before it resumes.
    EXPECT_EQ(rig.events, (std::vector<std::string>{"started", "reward 10", "dismissed"}));
    EXPECT_FALSE(ad.canShow());
}

TEST(PrimaryAdNetwork, InitialisationAndHandOver) {
    AdTestRig rig;
    RequestConfiguration configuration;
    configuration.testDeviceIds = {kUnits.simulatorTestDevice, kUnits.testDeviceId};
    rig.primary.setRequestConfiguration(configuration);
    EXPECT_EQ(rig.primary.requestConfiguration().testDeviceIds, configuration.testDeviceIds);
    EXPECT_EQ(rig.primary.requestConfiguration().childDirectedTreatment, ChildDirectedTreatment::Unspecified);

    bool handedOver = false;
    // Both flags start opposite to what is expected, so a callback that doesn't run can't pass for
    // one on the right thread.
    bool completeOnMain = true;
    rig.primary.initialize([&](const PrimaryAdNetwork::InitializationStatus& status) {
        completeOnMain = rig.onMainThread();
        EXPECT_TRUE(status.networkReachable);
        // Posted from inside the completion callback, which runs off the main thread; this is how
        // work gets from there to the main loop.
        rig.primary.runOnMainLoop([&] { handedOver = rig.onMainThread(); });
    });
    rig.frames(0.4);
    EXPECT_FALSE(rig.primary.initialized());
    // A tick alone completes the initialisation at 0.5 seconds, but the handed-over work has to
    // wait for the drain.
    rig.networks.tick(0.1);
    EXPECT_TRUE(rig.primary.initialized());
    EXPECT_FALSE(completeOnMain);
    EXPECT_FALSE(handedOver);
    rig.queue.drain();
    EXPECT_TRUE(handedOver);
}

} // namespace
} // namespace engine::ads
