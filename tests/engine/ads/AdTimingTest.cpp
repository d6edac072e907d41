/*
 * Checks when ad callbacks arrive and on which thread. In the deterministic cases the rig's ticks
 * are the only clock, so a whole session can be replayed and compared event by event. The
 * real-time case never ticks and waits on a promise that the network's thread fulfils. The last
 * case drives the global instance through start, current and stop.
 */
#include "AdTestRig.h"

#include "engine/ads/AdUnitDefaults.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace engine::ads {
namespace {

using testing::AdTestRig;
using testing::deterministicSettings;

const AdUnitDefaults kUnits;

// A session of loads and shows whose results depend on the fill draws; returns "frame: event" lines.
std::vector<std::string> scriptedSession(std::uint32_t seed) {
    TestAdSettings settings = deterministicSettings();
    settings.seed = seed;
    settings.primaryFill = FillPolicy::probability(0.5);
    settings.latencySeconds = 0.3;
    AdTestRig rig(settings);
    rig.primary.setDeliverOnMainLoop(true);
    std::vector<std::unique_ptr<RewardedAd>> ads;
    for (int round = 0; round < 12; ++round) {
        auto ad = std::make_unique<RewardedAd>(rig.primary, kUnits.androidRewardedUnit);
        RewardedAd& raw = *ad;
        // `round` is copied, because the handlers run in later rounds.
        auto tag = [&rig, round](const std::string& what) {
            rig.record(std::to_string(rig.frame) + ": " + std::to_string(round) + " " + what);
        };
        raw.onAdLoaded().subscribe([tag, &raw] {
            tag("loaded");
            raw.show();
        });
        raw.onAdFailedToLoad().subscribe([tag](const AdError&) { tag("no fill"); });
        raw.onUserEarnedReward().subscribe([tag](const Reward&) { tag("reward"); });
        raw.onAdClosed().subscribe([tag] { tag("closed"); });
        raw.loadAd(AdRequest{});
        // The handlers hold a reference to the ad and fire after this round, so the ad must live
        // until the session ends. Moving the pointer leaves the ad itself in place.
        ads.push_back(std::move(ad));
        // Twelve frames make 0.2 s, less than the 0.3 s latency, so the next round loads before
        // this one is answered.
        rig.frames(0.2, 1.0 / 60.0);
    }
    // Another 2400 frames give the loads and shows still under way time to end.
    rig.frames(40.0, 1.0 / 60.0);
    return rig.events;
}

TEST(DeterministicAds, TheSameSeedGivesTheSameEventsInTheSameFrames) {
    std::vector<std::string> first = scriptedSession(7);
    EXPECT_EQ(first, scriptedSession(7));
    EXPECT_NE(first, scriptedSession(8)) << "the seed drives the probability fill";
    // The session must hold both a failed load and a reward, so that the equal lists above cover
    // both paths.
    EXPECT_NE(std::find_if(first.begin(), first.end(), [](const std::string& e) { return e.ends_with("no fill"); }),
              first.end());
    EXPECT_NE(std::find_if(first.begin(), first.end(), [](const std::string& e) { return e.ends_with("reward"); }),
              first.end());
}

TEST(DeterministicAds, TimeStandsStillBetweenTicks) {
    AdTestRig rig;
    InterstitialAd ad(rig.primary, kUnits.androidInterstitialUnit);
    ad.loadAd(AdRequest{});
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // real time does not count
    rig.queue.drain();
    EXPECT_FALSE(ad.isLoaded());
    // No drain follows: the load is expected to complete within the tick itself.
    rig.networks.tick(0.5);
    EXPECT_TRUE(ad.isLoaded());
}

TEST(RealTimeAds, CallbacksComeFromTheNetworksThreadWithoutTicks) {
    TestAdSettings settings;
    settings.latencySeconds = 0.01;
    MainThreadQueue queue;
    AdNetworks networks(settings, queue);
    InterstitialAd ad(networks.primary(), kUnits.androidInterstitialUnit);
    std::promise<std::thread::id> loadedOn;
    // A promise takes one value only, so this relies on one load giving one callback.
    ad.onAdLoaded().subscribe([&] { loadedOn.set_value(std::this_thread::get_id()); });
    ad.loadAd(AdRequest{});
    // The future may be taken after the load has started, as a value set earlier waits in the
    // shared state.
    std::future<std::thread::id> answer = loadedOn.get_future();
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_NE(answer.get(), std::this_thread::get_id());
    EXPECT_TRUE(ad.isLoaded());
}

TEST(AdNetworksGlobal, StartReplacesAndReportsReachabilityAndPlatform) {
    TestAdSettings settings = deterministicSettings();
    settings.platform = RuntimePlatform::Ios;
    settings.online = false;
    AdNetworks& networks = AdNetworks::start(settings);
    EXPECT_TRUE(AdNetworks::running());
    EXPECT_EQ(&AdNetworks::current(), &networks);
    EXPECT_EQ(networks.platform(), RuntimePlatform::Ios);
    EXPECT_FALSE(networks.online());
    // Set through the reference and read through current(), which shows that both lead to the same
    // instance.
    networks.setOnline(true);
    EXPECT_TRUE(AdNetworks::current().online());
    AdNetworks::stop();
    EXPECT_FALSE(AdNetworks::running());
}

} // namespace
} // namespace engine::ads
