// Many load / show / reward cycles on both networks in real time, with the networks' threads delivering while
// the main loop runs. The game state below is plain data touched only by callbacks; under the thread
// sanitizer any callback that reached it off the main loop is a reported race.

#include "engine/ads/AdNetworks.h"
#include "engine/ads/AdUnitDefaults.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/RewardedAd.h"
#include "engine/ads/RewardedInterstitialAd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine::ads {
namespace {

// Each cycle ends with cycleOver set and adds one to either rewardsGranted or cyclesWithoutReward,
// which the test sums at the end.
struct GameState {
    int coins = 0;
    int rewardsGranted = 0;
    int cyclesWithoutReward = 0;
    int callbacksOffMainThread = 0;
    bool cycleOver = false;
    std::thread::id mainThread = std::this_thread::get_id();

    // Counts a call from the wrong thread instead of failing at once; the test expects zero at the
    // end.
    void touch() {
        if (std::this_thread::get_id() != mainThread) ++callbacksOffMainThread;
    }
};

// Receives the secondary network's callbacks on its thread and hands each to the main loop, the way the
// game's behaviours do.
class HandingOverListener : public SecondaryInitializationListener,
                            public SecondaryLoadListener,
                            public SecondaryShowListener {
public:
    HandingOverListener(MainThreadQueue& queue, GameState& state) : queue_(queue), state_(state) {}

    // The change is empty, but posting it still lets touch() check the thread. The test polls
    // isInitialized() instead of a flag here.
    void onInitializationComplete() override { post([](GameState&) {}); }
    void onInitializationFailed(SecondaryInitializationError, const std::string&) override { post([](GameState&) {}); }
    void onAdLoaded(const std::string&) override { post([this](GameState&) { loaded = true; }); }
    void onAdFailedToLoad(const std::string&, SecondaryLoadError, const std::string&) override {
        // A failed load ends the cycle before any show, so it has to be counted here.
        post([this](GameState& s) {
            ++s.cyclesWithoutReward;
            s.cycleOver = true;
        });
    }
    void onShowStart(const std::string&) override {}
    void onShowClick(const std::string&) override {}
    void onShowComplete(const std::string&, SecondaryShowCompletionState state) override {
        post([state](GameState& s) {
            // Only a completed ad pays; an ad that ends in another state still closes the cycle,
            // without a reward.
            if (state == SecondaryShowCompletionState::Completed) {
                s.coins += 50;
                ++s.rewardsGranted;
            } else {
                ++s.cyclesWithoutReward;
            }
            s.cycleOver = true;
        });
    }
    void onShowFailure(const std::string&, SecondaryShowError, const std::string&) override {
        post([](GameState& s) {
            ++s.cyclesWithoutReward;
            s.cycleOver = true;
        });
    }

    bool loaded = false; // main loop only

private:
    // Runs on the network's thread, so it must not touch state_ itself and only queues the work.
    // The closure holds `this`, so the listener must still exist when the queue is drained.
    void post(std::function<void(GameState&)> change) {
        queue_.post([this, change] {
            state_.touch();
            change(state_);
        });
    }

    MainThreadQueue& queue_;
    GameState& state_;
};

class AdThreadStress : public ::testing::Test {
protected:
    static TestAdSettings realTimeSettings() {
        TestAdSettings settings;
        // No latency and ads of two milliseconds keep hundreds of cycles short. Fill chances below
        // 1 leave some loads unanswered by an ad, so the fallback and the unrewarded cycles are
        // run too.
        settings.latencySeconds = 0.0;
        settings.durationSeconds = 0.002;
        settings.primaryFill = FillPolicy::probability(0.7);
        settings.secondaryFill = FillPolicy::probability(0.8);
        return settings;
    }

    // One frame of the main loop, reading the screen as a renderer would.
    void frame() {
        networks.tick(1.0 / 60.0);
        queue.drain();
        if (auto view = networks.screen().fullScreenAd()) secondsOnScreen += view->secondsLeft;
        bannersSeen += int(networks.screen().visibleBanners().size());
    }

    // Keeps the main loop turning until done() holds. Waiting without frame() would never end, as
    // the queued callbacks that set the flags run only when the queue is drained.
    template <typename Done>
    void runUntil(Done done) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the networks stopped answering";
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }

    // Loads and shows one ad on the primary network, and turns to the secondary when the load
    // fails. The handlers write to `state` and to locals directly, without a post, which relies on
    // the test having called setDeliverOnMainLoop(true).
    void primaryCycle(int cycle) {
        RewardedAd ad(networks.primary(), units.androidRewardedUnit);
        bool loaded = false;
        ad.onAdLoaded().subscribe([&] {
            state.touch();
            loaded = true;
        });
        ad.onAdFailedToLoad().subscribe([&](const AdError&) {
            state.touch();
            state.cycleOver = true;
        });
        ad.onAdFailedToShow().subscribe([&](const AdError&) {
            state.touch();
            state.cycleOver = true;
        });
        ad.onAdClosed().subscribe([&] {
            state.touch();
            state.cycleOver = true;
        });
        ad.loadAd(AdRequest{});
        runUntil([&] { return loaded || state.cycleOver; });
        // The failed load has set cycleOver, which secondaryCycle() clears. That method's listener
        // does its own counting, so the count at the end of this one must be skipped.
        if (!loaded) return secondaryCycle();

        int rewardsBefore = state.rewardsGranted;
        ad.show([&](const Reward& reward) {
            state.touch();
            state.coins += reward.amount;
            ++state.rewardsGranted;
        });
        // Cycles 0, 7, 14 and so on press skip once the ad is up. The wait also ends on cycleOver,
        // because so short an ad may fail or close before a frame sees it.
        if (cycle % 7 == 0) {
            runUntil([&] { return networks.screen().fullScreenAd() || state.cycleOver; });
            networks.screen().pressSkip();
        }
        runUntil([&] { return state.cycleOver; });
        // No handler counts a missing reward, so an unmoved counter shows it. This needs the
        // reward to be delivered before the close, or the cycle would be counted twice.
        if (state.rewardsGranted == rewardsBefore) ++state.cyclesWithoutReward;
    }

    void secondaryCycle() {
        // Both flags must be cleared before the load, since one left set would end the first wait
        // at once.
        state.cycleOver = false;
        listener.loaded = false;
        networks.secondary().load("Rewarded_Android", listener);
        runUntil([&] { return listener.loaded || state.cycleOver; });
        if (state.cycleOver) return;
        networks.secondary().show("Rewarded_Android", listener);
        runUntil([&] { return state.cycleOver; });
    }

    // The order matters: `networks` is built on the queue, and `listener` on the queue and the
    // state, so they come after them and are destroyed before them.
    MainThreadQueue queue;
    AdNetworks networks{realTimeSettings(), queue};
    AdUnitDefaults units;
    GameState state;
    HandingOverListener listener{queue, state};
    double secondsOnScreen = 0.0;
    int bannersSeen = 0;
};

TEST_F(AdThreadStress, CallbacksReachGameStateOnlyOnTheMainLoop) {
    constexpr int kCycles = 400;
    // Only the primary network is switched to the main loop; the secondary's callbacks reach it
    // through the listener's posts.
    networks.primary().setDeliverOnMainLoop(true);
    networks.secondary().initialize(units.secondaryTestGameId, true, listener);
    runUntil([&] { return networks.secondary().isInitialized(); });
    BannerView banner(networks.primary(), units.androidBannerUnit, AdSize::banner(), AdPosition::Top);
    banner.loadAd(AdRequest{});

    int interstitialCoins = 0;
    std::shared_ptr<RewardedInterstitialAd> rewardedInterstitial; // its owner, as the controller's field is
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        state.cycleOver = false;
        primaryCycle(cycle);
        cycle % 2 ? banner.hide() : banner.show();
        if (!banner.isLoaded()) banner.loadAd(AdRequest{}); // a banner load may find no fill too
        // Cycles 0, 20, up to 380 add a rewarded interstitial, twenty in all. Its coins are kept
        // apart, so they do not upset the sum of cycles.
        if (cycle % 20 == 0) {
            bool answered = false;
            RewardedInterstitialAd::load(networks.primary(), units.androidRewardedInterstitialUnit, AdRequest{},
                                         [&](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError>) {
                                             // The answer moves to the main loop before any state
                                             // is touched. `ad` is copied because the parameter
                                             // may be gone when the queued lambda runs; `answered`
                                             // can be a reference because the wait below outlasts
                                             // it.
                                             networks.primary().runOnMainLoop([&, ad] {
                                                 state.touch();
                                                 answered = true;
                                                 rewardedInterstitial = ad;
                                                 if (ad) ad->show([&](const Reward&) {
                                                     state.touch();
                                                     interstitialCoins += 10;
                                                 });
                                             });
                                         });
            runUntil([&] { return answered; });
            // Lets a shown ad leave the screen before the next cycle; after a load without an ad
            // it ends at once.
            runUntil([&] { return !networks.screen().fullScreenAd(); });
        }
    }
    // Callbacks still queued must run before the counters are read.
    runUntil([&] { return queue.empty() && !networks.screen().fullScreenAd(); });

    EXPECT_EQ(state.callbacksOffMainThread, 0);
    // A cycle counted twice, or not at all, would move the sum off 400.
    EXPECT_EQ(state.rewardsGranted + state.cyclesWithoutReward, kCycles);
    EXPECT_GT(state.rewardsGranted, 0);
    EXPECT_GT(state.cyclesWithoutReward, 0);
    EXPECT_GT(interstitialCoins, 0);
    EXPECT_GT(bannersSeen, 0);
    EXPECT_GT(secondsOnScreen, 0.0);
}

} // namespace
} // namespace engine::ads
