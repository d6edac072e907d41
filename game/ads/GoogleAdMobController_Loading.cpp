/*
 * Chooses ad units, requests each kind of ad and passes the ads' events on to the listeners set in
 * scene data. Banners, the interstitial and the rewarded video are built here, subscribed to and
 * then told to load, so their objects exist before their ads have arrived. The rewarded
 * interstitial works the other way round: its object comes from the load callback, and its field
 * is filled only then. Callbacks are wrapped in whileAlive, so one that arrives after the
 * controller is gone does nothing.
 */
#include "ads/GoogleAdMobController.h"
#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"

#include <type_traits>

namespace game {

namespace {

using engine::ads::AdNetworks;
using engine::ads::AdPosition;
using engine::ads::AdSize;
using engine::ads::RuntimePlatform;
using Position = GoogleAdMobController::BannerAdPosition;

// The network numbers its positions in its own order, so the match goes by name.
std::optional<AdPosition> networkPosition(Position position) {
    switch (position) {
    case Position::Top:
        return AdPosition::Top;
    case Position::Bottom:
        return AdPosition::Bottom;
    case Position::Center:
        return AdPosition::Center;
    case Position::TopLeft:
        return AdPosition::TopLeft;
    case Position::TopRight:
        return AdPosition::TopRight;
    case Position::BottomLeft:
        return AdPosition::BottomLeft;
    case Position::BottomRight:
        return AdPosition::BottomRight;
    // The network has no counterpart for Custom. createBanner takes the empty result as a reason
    // to make no view and send no request.
    case Position::Custom:
        return std::nullopt;
    }
    return std::nullopt;
}

// Unlike the position, a size always comes back: a value outside the enumerators falls through the
// switch and gives the standard banner.
AdSize networkSize(GoogleAdMobController::BannerAdType type) {
    using Type = GoogleAdMobController::BannerAdType;
    switch (type) {
    case Type::Banner:
        return AdSize::banner();
    case Type::SmartBanner:
        return AdSize::smartBanner();
    case Type::Leaderboard:
        return AdSize::leaderboard();
    case Type::IABBanner:
        return AdSize::iabBanner();
    case Type::MediumRectangle:
        return AdSize::mediumRectangle();
    }
    return AdSize::banner();
}

} // namespace

// The status is not looked at, so the banners are requested whatever it reports. Both requests are
// posted to the main loop, with a fresh whileAlive because the controller may go before the posted
// action runs.
void GoogleAdMobController::HandleInitCompleteAction(
    const engine::ads::PrimaryAdNetwork::InitializationStatus&) {
    primary().runOnMainLoop(whileAlive([](GoogleAdMobController& c) {
        c.RequestBannerAd();
        c.RequestBannerAdRectangle();
        // The rectangle is hidden as soon as it is requested and stays so until ShowRecBanner; the
        // plain banner is left as it is. The pointer is null when BannerPositionRec is Custom.
        if (c.bannerViewRec) c.bannerViewRec->hide();
    }));
}

// The platform is settled first: anything but Android or iOS returns before Test or the kind is
// looked at. After that Test picks between the engine's default units and the ids set on this
// object. For example, a Rewarded request on Android gives units.androidRewardedUnit with Test on
// and Andriod_Rewarded_ID with it off.
std::string GoogleAdMobController::adUnitId(AdKind kind) const {
    const RuntimePlatform platform = AdNetworks::current().platform();
    const bool android = platform == RuntimePlatform::Android;
    const bool ios = platform == RuntimePlatform::Ios;
    if (!android && !ios) return "";
    const engine::ads::AdUnitDefaults units;
    switch (kind) {
    case AdKind::Banner:
        if (Test) return android ? units.androidBannerUnit : units.iosBannerUnit;
        return android ? Andriod_Banner_ID : IOS_Banner_ID;
    case AdKind::Interstitial:
        if (Test) return android ? units.androidInterstitialUnit : units.iosInterstitialUnit;
        return android ? Andriod_Intertisial_ID : IOS_Intertisial_ID;
    case AdKind::Rewarded:
        if (Test) return android ? units.androidRewardedUnit : units.iosRewardedUnit;
        return android ? Andriod_Rewarded_ID : IOS_Rewarded_ID;
    case AdKind::RewardedInterstitial:
        if (Test) return android ? units.androidRewardedInterstitialUnit : units.iosRewardedInterstitialUnit;
        return android ? Andriod_Rewarded_Int_ID : IOS_Rewarded_Int_ID;
    }
    return "";
}

// Each kind of ad loaded here uses this request, so a keyword or extra added to it reaches them
// all.
engine::ads::AdRequest GoogleAdMobController::CreateAdRequest() const {
    engine::ads::AdRequest request;
    request.addKeyword("zelka-admob-sample");
    request.addExtra("color_bg", "9B30FF");
    return request;
}

// The event is named by a pointer to member, so the list is read when the event is raised and not
// when the ad was subscribed to.
void GoogleAdMobController::raise(SceneEvent GoogleAdMobController::*event) {
    // A listener may change the list or load a scene; this raise runs the listeners it started with.
    const SceneEvent listeners = this->*event;
    // A listener that fails is logged by its index from zero and the rest still run: if the second
    // of three fails, the log says listener 1 and the third is invoked all the same.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        std::string error;
        if (!listeners[i].invoke(error))
            engine::Log::error("GoogleAdMobController on " + gameObject().path() + ": scene event listener " +
                               std::to_string(i) + ": " + error);
    }
}

// Each relay accepts whatever arguments an event carries and drops them, so one form fits events
// of different signatures. What it keeps is a handle to the controller and the member to raise.
template <class Ad> void GoogleAdMobController::subscribe(Ad& ad) {
    const auto relay = [this](SceneEvent GoogleAdMobController::*event) {
        return whileAlive([event](GoogleAdMobController& c, const auto&...) { c.raise(event); });
    };
    ad.onAdLoaded().subscribe(relay(&GoogleAdMobController::OnAdLoadedEvent));
    ad.onAdFailedToLoad().subscribe(relay(&GoogleAdMobController::OnAdFailedToLoadEvent));
    ad.onAdOpening().subscribe(relay(&GoogleAdMobController::OnAdOpeningEvent));
    ad.onAdClosed().subscribe(relay(&GoogleAdMobController::OnAdClosedEvent));
    // Only the rewarded video has listeners for a failed show and a reward.
    if constexpr (std::is_same_v<Ad, engine::ads::RewardedAd>) {
        // The branch is discarded at compile time for other ad types, so they need not have these
        // two events.
        ad.onAdFailedToShow().subscribe(relay(&GoogleAdMobController::OnAdFailedToShowEvent));
        ad.onUserEarnedReward().subscribe(relay(&GoogleAdMobController::OnUserEarnedRewardEvent));
    }
}

std::unique_ptr<engine::ads::BannerView> GoogleAdMobController::createBanner(AdSize size,
                                                                             BannerAdPosition position) {
    const std::optional<AdPosition> at = networkPosition(position);
    if (!at) return nullptr;
    auto banner = std::make_unique<engine::ads::BannerView>(primary(), adUnitId(AdKind::Banner), size, *at);
    // The relays go on before loadAd, so that no load event can come before its listener.
    subscribe(*banner);
    banner->loadAd(CreateAdRequest());
    return banner;
}

// The old view is destroyed before its successor is created, so the two are not up together. The
// move then frees the old object.
void GoogleAdMobController::RequestBannerAd() {
    if (bannerView) bannerView->destroy();
    // A Custom position makes no view; the destroyed one stays in the field.
    if (auto banner = createBanner(networkSize(BannerType), BannerPosition)) bannerView = std::move(banner);
}

// The size is fixed here and BannerType plays no part; only the position comes from scene data.
void GoogleAdMobController::RequestBannerAdRectangle() {
    if (bannerViewRec) bannerViewRec->destroy();
    if (auto banner = createBanner(AdSize::mediumRectangle(), BannerPositionRec))
        bannerViewRec = std::move(banner);
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    const std::string unit = adUnitId(AdKind::Interstitial);
    if (interstitialAd) interstitialAd->destroy();
    interstitialAd = std::make_unique<engine::ads::InterstitialAd>(primary(), unit);
    subscribe(*interstitialAd);
    interstitialAd->loadAd(CreateAdRequest());
}

// A new object is made for each load, and assigning it releases the previous video along with the
// pointer.
void GoogleAdMobController::RequestAndLoadRewardedAd() {
    rewardedAd = std::make_unique<engine::ads::RewardedAd>(primary(), adUnitId(AdKind::Rewarded));
    subscribe(*rewardedAd);
    rewardedAd->loadAd(CreateAdRequest());
}

// The field keeps its present value until the load succeeds. On an error it is left alone and no
// retry is started, so the next attempt comes with the next call.
void GoogleAdMobController::RequestAndLoadRewardedInterstitialAd() {
    engine::ads::RewardedInterstitialAd::load(
        primary(), adUnitId(AdKind::RewardedInterstitial), CreateAdRequest(),
        whileAlive([](GoogleAdMobController& c, const auto& ad, const auto& error) {
            if (error)
                primary().runOnMainLoop([] {});
            else
                c.onRewardedInterstitialLoaded(ad);
        }));
}

// Hooks up the ad's whole life on arrival: the start of its presentation requests the next one,
// and its dismissal or a failure to present leads to the same clean-up.
void GoogleAdMobController::onRewardedInterstitialLoaded(
    std::shared_ptr<engine::ads::RewardedInterstitialAd> ad) {
    rewardedInterstitialAd = ad;
    primary().runOnMainLoop([] {});
    // The next ad is requested while this one is on screen, so it can take over
    // rewardedInterstitialAd before this one is dismissed.
    ad->onAdPresentationStarted().subscribe(whileAlive([](GoogleAdMobController& c) {
        primary().runOnMainLoop(
            c.whileAlive([](auto& again) { again.RequestAndLoadRewardedInterstitialAd(); }));
    }));
    ad->onAdDismissed().subscribe(whileAlive([](auto& c) { c.rewardedInterstitialEnded(); }));
    ad->onAdFailedToPresent().subscribe(
        whileAlive([](auto& c, const auto&) { c.rewardedInterstitialEnded(); }));
}

// Both pointers are cleared, so an ad that has loaded behind the finished one is let go as well.
// Until a later load fills the field again, showRewardedInterstitial reports false and the
// secondary interstitial is tried instead.
void GoogleAdMobController::rewardedInterstitialEnded() {
    primary().runOnMainLoop(whileAlive([](auto& c) { c.RequestAndLoadRewardedInterstitialAd(); }));
    rewardedInterstitialAd = nullptr;
    showingRewardedInterstitial_ = nullptr;
}

} // namespace game
