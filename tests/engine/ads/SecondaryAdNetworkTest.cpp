/*
 * Checks the secondary ad network, which is initialised with a game id and then addressed by
 * placement name instead of through ad objects. One listener takes the initialisation, load and
 * show callbacks and writes each as a line in the rig's log, so a test can compare whole
 * sequences. Most tests initialise first, then load a placement, let the latency pass and show it.
 * Banners go through a single object of the network and take their callbacks with each call.
 */
#include "AdTestRig.h"

#include "engine/ads/AdUnitDefaults.h"

#include <gtest/gtest.h>

namespace engine::ads {
namespace {

using testing::AdTestRig;
using testing::deterministicSettings;

const AdUnitDefaults kUnits;

// Records every callback as a line, as the game's behaviours log them.
class RecordingListener : public SecondaryInitializationListener,
                          public SecondaryLoadListener,
                          public SecondaryShowListener {
public:
    // Keeps a reference, so the rig has to outlive the listener.
    explicit RecordingListener(AdTestRig& rig) : rig_(rig) {}

    void onInitializationComplete() override { rig_.record("initialised"); }
    void onInitializationFailed(SecondaryInitializationError error, const std::string&) override {
        rig_.record("initialisation failed " + std::string(errorName(error)));
    }
    void onAdLoaded(const std::string& placement) override { rig_.record("loaded " + placement); }
    void onAdFailedToLoad(const std::string& placement, SecondaryLoadError error, const std::string&) override {
        // Error values are logged by name, so the expected lines read as words and don't depend on
        // the enum's numbers.
        rig_.record("failed to load " + placement + " " + std::string(errorName(error)));
    }
    void onShowStart(const std::string& placement) override { rig_.record("start " + placement); }
    void onShowClick(const std::string& placement) override { rig_.record("click " + placement); }
    void onShowComplete(const std::string& placement, SecondaryShowCompletionState state) override {
        rig_.record("complete " + placement + " " + std::string(stateName(state)));
    }
    void onShowFailure(const std::string& placement, SecondaryShowError error, const std::string&) override {
        rig_.record("show failed " + placement + " " + std::string(errorName(error)));
    }

private:
    AdTestRig& rig_;
};

// The common rig with a listener of its own and a shortcut through initialisation.
struct SecondaryRig : AdTestRig {
    explicit SecondaryRig(TestAdSettings settings = deterministicSettings()) : AdTestRig(std::move(settings)) {}

    // Half a second covers the latency. The log is then cleared, so a test reads what happens
    // after this call and not the "initialised" line.
    void initialise() {
        secondary.initialize(kUnits.secondaryTestGameId, true, listener);
        frames(0.5);
        events.clear();
    }

    // Built after the base rig and destroyed before it, so the reference it holds stays valid for
    // its whole life.
    RecordingListener listener{*this};
};

TEST(SecondaryAdNetwork, InitialisationFailsForEmptyUnknownOrOfflineGame) {
    struct Case {
        std::string gameId;
        bool online;
        std::string event;
    };
    // The offline row uses the known game id, so its error can come from the connection alone. The
    // last column also tells whether isInitialized must be true.
    const Case cases[] = {
        {kUnits.secondaryTestGameId, true, "initialised"},
        {"", true, "initialisation failed INVALID_ARGUMENT"},
        {"9999999", true, "initialisation failed INVALID_ARGUMENT"},
        {kUnits.secondaryTestGameId, false, "initialisation failed NETWORK_ERROR"},
    };
    for (const Case& c : cases) {
        TestAdSettings settings = deterministicSettings();
        settings.online = c.online;
        SecondaryRig rig(settings);
        rig.secondary.initialize(c.gameId, true, rig.listener);
        rig.frames(0.5);
        EXPECT_EQ(rig.events, std::vector<std::string>{c.event}) << c.gameId;
        EXPECT_EQ(rig.secondary.isInitialized(), c.event == "initialised");
        // Test mode is kept as it was passed in, even when the initialisation fails.
        EXPECT_TRUE(rig.secondary.testMode());
    }
}

TEST(SecondaryAdNetwork, LoadFailsBeforeInitialisationAndForUnknownPlacements) {
    TestAdSettings settings = deterministicSettings();
    // With no request filled, a known placement ends in NO_FILL while an unknown one gives
    // INVALID_ARGUMENT. That shows the name is judged before the fill policy.
    settings.secondaryFill = FillPolicy::never();
    SecondaryRig rig(settings);
    rig.secondary.load("Rewarded_Android", rig.listener);
    rig.frames(0.5);
    rig.initialise();
    rig.secondary.load("", rig.listener);
    rig.secondary.load("Rewarded_Desktop", rig.listener);
    rig.secondary.load("Interstitial_iOS", rig.listener);
    rig.frames(0.5);
    // The two spaces in the first line surround the empty placement name.
    EXPECT_EQ(rig.events, (std::vector<std::string>{"failed to load  INVALID_ARGUMENT",
                                                    "failed to load Rewarded_Desktop INVALID_ARGUMENT",
                                                    "failed to load Interstitial_iOS NO_FILL"}));
}

TEST(SecondaryAdNetwork, ShownPlacementEndsCompletedOrSkippedAndMustLoadAgain) {
    // Three outcomes map to two end states: skipping and closing are both reported as SKIPPED, and
    // only a full watch as COMPLETED.
    for (ShowOutcome outcome : {ShowOutcome::Complete, ShowOutcome::Skip, ShowOutcome::Close}) {
        TestAdSettings settings = deterministicSettings();
        settings.outcome = outcome;
        SecondaryRig rig(settings);
        rig.initialise();
        rig.secondary.load("Rewarded_Android", rig.listener);
        rig.frames(0.5);
        EXPECT_TRUE(rig.secondary.isReady("Rewarded_Android"));
        rig.secondary.show("Rewarded_Android", rig.listener);
        rig.step();
        ASSERT_TRUE(rig.networks.screen().fullScreenAd());
        EXPECT_TRUE(rig.networks.screen().fullScreenAd()->skipOffered) << "a rewarded placement";
        // Long enough for the slowest outcome, the full watch, so all three have ended by the
        // comparison.
        rig.frames(3.0);
        std::string end = outcome == ShowOutcome::Complete ? "COMPLETED" : "SKIPPED";
        EXPECT_EQ(rig.events, (std::vector<std::string>{"loaded Rewarded_Android", "start Rewarded_Android",
                                                        "complete Rewarded_Android " + end}));
        // The show used up the load, so the placement needs a new one before it can be shown
        // again.
        EXPECT_FALSE(rig.secondary.isReady("Rewarded_Android"));
    }
}

TEST(SecondaryAdNetwork, ShowFailsWhenNotReadyOrByTheFailOutcome) {
    TestAdSettings settings = deterministicSettings();
    settings.outcome = ShowOutcome::Fail;
    SecondaryRig rig(settings);
    rig.secondary.show("Interstitial_Android", rig.listener);
    rig.step();
    rig.initialise();
    // Nothing has been loaded yet, so this show fails with NOT_READY even though the outcome
    // setting is Fail. That setting takes effect on the second show, where the loaded placement
    // gets as far as INTERNAL_ERROR.
    rig.secondary.show("Interstitial_Android", rig.listener);
    rig.secondary.load("Interstitial_Android", rig.listener);
    rig.frames(0.5);
    rig.secondary.show("Interstitial_Android", rig.listener);
    rig.step();
    EXPECT_EQ(rig.events, (std::vector<std::string>{"show failed Interstitial_Android NOT_READY",
                                                    "loaded Interstitial_Android",
                                                    "show failed Interstitial_Android INTERNAL_ERROR"}));
}

TEST(SecondaryAdNetwork, AListenerThatIsGoneIsNotCalled) {
    SecondaryRig rig;
    // Delivery through the queue leaves a gap between the tick and the drain in which the listener
    // can go away.
    rig.secondary.setDeliverOnMainLoop(true);
    rig.initialise();
    // A listener separate from the rig's own, so that it can be destroyed while the rig lives on.
    auto listener = std::make_unique<RecordingListener>(rig);
    rig.secondary.load("Rewarded_iOS", *listener);
    // The answer is now queued for the listener. Dropping the listener before the drain means the
    // call must be left out, or it would reach freed memory.
    rig.networks.tick(0.5);
    listener.reset();
    rig.queue.drain();
    EXPECT_TRUE(rig.events.empty());
}

TEST(SecondaryAdNetwork, BannerShowsAtItsPositionOnceLoadedAndHides) {
    SecondaryRig rig;
    rig.initialise();
    SecondaryBanner& banner = rig.secondary.banner();
    banner.setPosition(SecondaryBannerPosition::BottomCenter);
    // Showing before a load has no effect, and it isn't saved up either: the banner needs the
    // second show after it has loaded.
    banner.show("Banner_Android", {});
    EXPECT_FALSE(banner.isShowing()) << "not loaded yet";

    std::string loadError;
    // The first callback reports a load and the second a failure with its message. The unknown
    // placement fails without disturbing the load of the known one requested right after it.
    banner.load("Banner_Desktop", {[] {}, [&](const std::string& message) { loadError = message; }});
    banner.load("Banner_Android", {[&] { rig.record("banner loaded"); }, {}});
    rig.frames(0.5);
    EXPECT_NE(loadError.find("INVALID_ARGUMENT"), std::string::npos) << loadError;
    // An empty slot means no callback for that event; the other two record showing and hiding.
    banner.show("Banner_Android", {{}, [&] { rig.record("shown"); }, [&] { rig.record("hidden"); }});
    rig.step();
    ASSERT_EQ(rig.networks.screen().visibleBanners().size(), 1u);
    EXPECT_EQ(rig.networks.screen().visibleBanners()[0].anchor, ScreenAnchor::BottomCenter);
    EXPECT_EQ(rig.networks.screen().visibleBanners()[0].network, AdNetworkId::Secondary);

    banner.hide();
    rig.step();
    EXPECT_TRUE(rig.networks.screen().visibleBanners().empty());
    // Hiding takes the strip off the screen but keeps the load, unlike a full-screen ad, whose
    // show uses it up.
    EXPECT_TRUE(banner.isLoaded());
    EXPECT_EQ(rig.events, (std::vector<std::string>{"banner loaded", "shown", "hidden"}));
}

} // namespace
} // namespace engine::ads
