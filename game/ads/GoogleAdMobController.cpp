#include "ads/GoogleAdMobController.h"

#include "ads/RewardDispatch.h"
#include "ads/ZelkaIntertisial.h"
#include "ads/ZelkaRewarded.h"
#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"
#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {

using engine::ads::AdNetworks;
using engine::ads::AdPosition;
using engine::ads::AdSize;
using engine::ads::RuntimePlatform;
using Position = GoogleAdMobController::BannerAdPosition;

constexpr int kRewardedInterstitialCoins = 10;

const engine::ClassTable<GoogleAdMobController> controllerTable("GoogleAdMobController", [](auto& t) {
    // Before the secondary-network behaviours on the same object, so they find the networks set up.
    t.order(-100);
    t.field("Test", &GoogleAdMobController::Test);
    t.field("Andriod_App_ID", &GoogleAdMobController::Andriod_App_ID);
    t.field("Andriod_Banner_ID", &GoogleAdMobController::Andriod_Banner_ID);
    t.field("Andriod_Intertisial_ID", &GoogleAdMobController::Andriod_Intertisial_ID);
    t.field("Andriod_Rewarded_ID", &GoogleAdMobController::Andriod_Rewarded_ID);
    t.field("Andriod_Rewarded_Int_ID", &GoogleAdMobController::Andriod_Rewarded_Int_ID);
    t.field("Andriod_ZelkaAD_ID", &GoogleAdMobController::Andriod_ZelkaAD_ID);
    t.field("IOS_App_ID", &GoogleAdMobController::IOS_App_ID);
    t.field("IOS_Banner_ID", &GoogleAdMobController::IOS_Banner_ID);
    t.field("IOS_Intertisial_ID", &GoogleAdMobController::IOS_Intertisial_ID);
    t.field("IOS_Rewarded_ID", &GoogleAdMobController::IOS_Rewarded_ID);
    t.field("IOS_Rewarded_Int_ID", &GoogleAdMobController::IOS_Rewarded_Int_ID);
    t.field("IOS_ZelkaAD_ID", &GoogleAdMobController::IOS_ZelkaAD_ID);
    t.field("BannerType", &GoogleAdMobController::BannerType);
    t.field("BannerPosition", &GoogleAdMobController::BannerPosition);
    t.field("BannerPositionRec", &GoogleAdMobController::BannerPositionRec);
    t.field("deltaTime", &GoogleAdMobController::deltaTime);
    t.field("OnAdLoadedEvent", &GoogleAdMobController::OnAdLoadedEvent);
    t.field("OnAdFailedToLoadEvent", &GoogleAdMobController::OnAdFailedToLoadEvent);
    t.field("OnAdOpeningEvent", &GoogleAdMobController::OnAdOpeningEvent);
    t.field("OnAdFailedToShowEvent", &GoogleAdMobController::OnAdFailedToShowEvent);
    t.field("OnUserEarnedRewardEvent", &GoogleAdMobController::OnUserEarnedRewardEvent);
    t.field("OnAdClosedEvent", &GoogleAdMobController::OnAdClosedEvent);
    t.field("OnAdLeavingApplicationEvent", &GoogleAdMobController::OnAdLeavingApplicationEvent);
    t.field("rewardValue", &GoogleAdMobController::rewardValue);
    t.field("AdloadingScreen", &GoogleAdMobController::AdloadingScreen);
    t.field("nointernetconnect", &GoogleAdMobController::nointernetconnect);
    t.field("novideoload", &GoogleAdMobController::novideoload);
    t.field("rewardgivenob", &GoogleAdMobController::rewardgivenob);
    t.field("reward_intob", &GoogleAdMobController::reward_intob);
    t.field("ob", &GoogleAdMobController::ob);
    t.field("obnointernet", &GoogleAdMobController::obnointernet);
    t.field("obnovideo", &GoogleAdMobController::obnovideo);
    t.field("obrewardgiven", &GoogleAdMobController::obrewardgiven);
    t.field("obreward_int", &GoogleAdMobController::obreward_int);
    t.field("delay_in_ADs", &GoogleAdMobController::delay_in_ADs);
    t.field("testDeviceId", &GoogleAdMobController::testDeviceId);
    t.field("zelkaTestGameId", &GoogleAdMobController::zelkaTestGameId);
    t.classField("_instance", &GoogleAdMobController::_instance);
    t.method("RequestBannerAd", &GoogleAdMobController::RequestBannerAd);
    t.method("RequestBannerAdRectangle", &GoogleAdMobController::RequestBannerAdRectangle);
    t.method("RequestAndLoadInterstitialAd", &GoogleAdMobController::RequestAndLoadInterstitialAd);
    t.method("RequestAndLoadRewardedAd", &GoogleAdMobController::RequestAndLoadRewardedAd);
    t.method("RequestAndLoadRewardedInterstitialAd",
             &GoogleAdMobController::RequestAndLoadRewardedInterstitialAd);
    t.method("ShowInterstitialAd_GoogleAdPriority",
             &GoogleAdMobController::ShowInterstitialAd_GoogleAdPriority);
    t.method("ShowInterstitialAd_ZelkaAdPriority",
             &GoogleAdMobController::ShowInterstitialAd_ZelkaAdPriority);
    t.method("ShowRewardedAd_GoogleAdPriority", &GoogleAdMobController::ShowRewardedAd_GoogleAdPriority);
    t.method("ShowRewardedAd_ZelkaAdPriority", &GoogleAdMobController::ShowRewardedAd_ZelkaAdPriority);
    t.method("ShowRewardedInterstitialAd", &GoogleAdMobController::ShowRewardedInterstitialAd);
    t.method("ShowBanner", &GoogleAdMobController::ShowBanner);
    t.method("HideBannerAd", &GoogleAdMobController::HideBannerAd);
    t.method("ShowRecBanner", &GoogleAdMobController::ShowRecBanner);
    t.method("HideRecBannerAd", &GoogleAdMobController::HideRecBannerAd);
    t.method("DestroyBannerAd", &GoogleAdMobController::DestroyBannerAd);
    t.method("DestroyRecBannerAd", &GoogleAdMobController::DestroyRecBannerAd);
    t.method("DestroyInterstitialAd", &GoogleAdMobController::DestroyInterstitialAd);
    t.method("GivenRewardZelka", &GoogleAdMobController::GivenRewardZelka);
    t.method("OnRewardVideoCompleted", &GoogleAdMobController::OnRewardVideoCompleted);
});

engine::ads::PrimaryAdNetwork& primary() {
    return AdNetworks::current().primary();
}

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
    case Position::Custom:
        return std::nullopt;
    }
    return std::nullopt;
}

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

// A callback that outlives the controller does nothing.
template <class F> auto onController(engine::Handle<GoogleAdMobController> self, F action) {
    return [self, action](const auto&... args) {
        if (GoogleAdMobController* controller = self.get()) action(*controller, args...);
    };
}

} // namespace

GoogleAdMobController* GoogleAdMobController::Instance() {
    if (!_instance) {
        _instance = engine::Engine::current().scenes().find<GoogleAdMobController>();
        if (_instance) engine::Engine::current().scenes().dontDestroyOnLoad(_instance->gameObject());
    }
    return _instance.get();
}

void GoogleAdMobController::Awake() {
    if (!_instance) {
        _instance = this;
        engine::Engine::current().scenes().dontDestroyOnLoad(gameObject());
    } else if (_instance.get() != this) {
        engine::Engine::current().scenes().destroy(gameObject());
        return;
    }
    if (!AdNetworks::running()) return;
    AdNetworks::current().primary().setDeliverOnMainLoop(true);
    AdNetworks::current().secondary().setDeliverOnMainLoop(true);
}

void GoogleAdMobController::Start() {
    if (_instance.get() != this) return;
    if (!AdNetworks::running()) {
        engine::Log::warning("GoogleAdMobController on " + gameObject().path() +
                             ": no ad networks are running");
        return;
    }
    primary().setIosAppPauseOnBackground(true);
    engine::ads::RequestConfiguration configuration;
    configuration.childDirectedTreatment = engine::ads::ChildDirectedTreatment::Unspecified;
    configuration.testDeviceIds = {engine::ads::AdUnitDefaults{}.simulatorTestDevice, testDeviceId};
    primary().setRequestConfiguration(configuration);
    primary().initialize(onController(
        this, [](GoogleAdMobController& c, const auto& status) { c.HandleInitCompleteAction(status); }));
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
    RequestAndLoadRewardedInterstitialAd();
}

void GoogleAdMobController::HandleInitCompleteAction(
    const engine::ads::PrimaryAdNetwork::InitializationStatus&) {
    primary().runOnMainLoop(onController(this, [](GoogleAdMobController& c) {
        c.RequestBannerAd();
        c.RequestBannerAdRectangle();
        if (c.bannerViewRec) c.bannerViewRec->hide();
    }));
}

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

engine::ads::AdRequest GoogleAdMobController::CreateAdRequest() const {
    engine::ads::AdRequest request;
    request.addKeyword("zelka-admob-sample");
    request.addExtra("color_bg", "9B30FF");
    return request;
}

void GoogleAdMobController::raise(SceneEvent GoogleAdMobController::*event) {
    // A listener may change the list or load a scene; this raise runs the listeners it started with.
    const SceneEvent listeners = this->*event;
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        std::string error;
        if (!listeners[i].invoke(error))
            engine::Log::error("GoogleAdMobController on " + gameObject().path() + ": scene event listener " +
                               std::to_string(i) + ": " + error);
    }
}

std::unique_ptr<engine::ads::BannerView> GoogleAdMobController::createBanner(AdSize size,
                                                                             BannerAdPosition position) {
    const std::optional<AdPosition> at = networkPosition(position);
    if (!at) return nullptr;
    auto banner = std::make_unique<engine::ads::BannerView>(primary(), adUnitId(AdKind::Banner), size, *at);
    subscribe(*banner);
    banner->loadAd(CreateAdRequest());
    return banner;
}

void GoogleAdMobController::subscribe(engine::ads::BannerView& banner) {
    banner.onAdLoaded().subscribe(
        onController(this, [](auto& c) { c.raise(&GoogleAdMobController::OnAdLoadedEvent); }));
    banner.onAdFailedToLoad().subscribe(onController(
        this, [](auto& c, const auto&) { c.raise(&GoogleAdMobController::OnAdFailedToLoadEvent); }));
    banner.onAdOpening().subscribe(
        onController(this, [](auto& c) { c.raise(&GoogleAdMobController::OnAdOpeningEvent); }));
    banner.onAdClosed().subscribe(
        onController(this, [](auto& c) { c.raise(&GoogleAdMobController::OnAdClosedEvent); }));
}

void GoogleAdMobController::RequestBannerAd() {
    if (bannerView) bannerView->destroy();
    // A Custom position makes no view; the destroyed one stays in the field.
    if (auto banner = createBanner(networkSize(BannerType), BannerPosition)) bannerView = std::move(banner);
}

void GoogleAdMobController::RequestBannerAdRectangle() {
    if (bannerViewRec) bannerViewRec->destroy();
    if (auto banner = createBanner(AdSize::mediumRectangle(), BannerPositionRec))
        bannerViewRec = std::move(banner);
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    const std::string unit = adUnitId(AdKind::Interstitial);
    if (interstitialAd) interstitialAd->destroy();
    interstitialAd = std::make_unique<engine::ads::InterstitialAd>(primary(), unit);
    interstitialAd->onAdLoaded().subscribe(
        onController(this, [](auto& c) { c.raise(&GoogleAdMobController::OnAdLoadedEvent); }));
    interstitialAd->onAdFailedToLoad().subscribe(onController(
        this, [](auto& c, const auto&) { c.raise(&GoogleAdMobController::OnAdFailedToLoadEvent); }));
    interstitialAd->onAdOpening().subscribe(
        onController(this, [](auto& c) { c.raise(&GoogleAdMobController::OnAdOpeningEvent); }));
    interstitialAd->onAdClosed().subscribe(
        onController(this, [](auto& c) { c.raise(&GoogleAdMobController::OnAdClosedEvent); }));
    interstitialAd->loadAd(CreateAdRequest());
}

void GoogleAdMobController::RequestAndLoadRewardedAd() {
    rewardedAd = std::make_unique<engine::ads::RewardedAd>(primary(), adUnitId(AdKind::Rewarded));
    rewardedAd->onAdLoaded().subscribe(
        onController(this, [](auto& c) { c.raise(&GoogleAdMobController::OnAdLoadedEvent); }));
    rewardedAd->onAdFailedToLoad().subscribe(onController(
        this, [](auto& c, const auto&) { c.raise(&GoogleAdMobController::OnAdFailedToLoadEvent); }));
    rewardedAd->onAdOpening().subscribe(
        onController(this, [](auto& c) { c.raise(&GoogleAdMobController::OnAdOpeningEvent); }));
    rewardedAd->onAdFailedToShow().subscribe(onController(
        this, [](auto& c, const auto&) { c.raise(&GoogleAdMobController::OnAdFailedToShowEvent); }));
    rewardedAd->onAdClosed().subscribe(
        onController(this, [](auto& c) { c.raise(&GoogleAdMobController::OnAdClosedEvent); }));
    rewardedAd->onUserEarnedReward().subscribe(onController(
        this, [](auto& c, const auto&) { c.raise(&GoogleAdMobController::OnUserEarnedRewardEvent); }));
    rewardedAd->loadAd(CreateAdRequest());
}

void GoogleAdMobController::RequestAndLoadRewardedInterstitialAd() {
    engine::ads::RewardedInterstitialAd::load(
        primary(), adUnitId(AdKind::RewardedInterstitial), CreateAdRequest(),
        onController(this, [](GoogleAdMobController& c, const auto& ad, const auto& error) {
            if (error)
                primary().runOnMainLoop([] {});
            else
                c.onRewardedInterstitialLoaded(ad);
        }));
}

void GoogleAdMobController::onRewardedInterstitialLoaded(
    std::shared_ptr<engine::ads::RewardedInterstitialAd> ad) {
    rewardedInterstitialAd = ad;
    primary().runOnMainLoop([] {});
    ad->onAdPresentationStarted().subscribe(onController(this, [](GoogleAdMobController& c) {
        primary().runOnMainLoop(
            onController(&c, [](auto& again) { again.RequestAndLoadRewardedInterstitialAd(); }));
    }));
    ad->onAdDismissed().subscribe(onController(this, [](auto& c) { c.rewardedInterstitialEnded(); }));
    ad->onAdFailedToPresent().subscribe(
        onController(this, [](auto& c, const auto&) { c.rewardedInterstitialEnded(); }));
}

void GoogleAdMobController::rewardedInterstitialEnded() {
    primary().runOnMainLoop(onController(this, [](auto& c) { c.RequestAndLoadRewardedInterstitialAd(); }));
    rewardedInterstitialAd = nullptr;
    showingRewardedInterstitial_ = nullptr;
}

void GoogleAdMobController::grantRewardedInterstitial() {
    engine::Prefs& prefs = engine::Engine::current().prefs();
    prefs.setInt("Coins", prefs.getInt("Coins") + kRewardedInterstitialCoins);
    putUpMessage(obrewardgiven, rewardgivenob, "rewardgivenob");
}

bool GoogleAdMobController::networkReachable() {
    return AdNetworks::running() && AdNetworks::current().online();
}

void GoogleAdMobController::putUpMessage(engine::Handle<engine::GameObject>& live,
                                         const std::shared_ptr<const engine::Prefab>& source,
                                         const char* templateField) {
    if (live) return;
    if (!source) {
        engine::Log::error("GoogleAdMobController on " + gameObject().path() + ": the template " +
                           templateField + " is not set");
        return;
    }
    live = engine::Engine::current().scenes().instantiate(*source, glm::vec3(0.0f),
                                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void GoogleAdMobController::ShowInterstitialAd_GoogleAdPriority() {
    if (!networkReachable()) return;
    putUpMessage(ob, AdloadingScreen, "AdloadingScreen");
    startRoutine(Int_admobepriority());
}

void GoogleAdMobController::ShowInterstitialAd_ZelkaAdPriority() {
    if (!networkReachable()) return;
    putUpMessage(ob, AdloadingScreen, "AdloadingScreen");
    startRoutine(Int_zelkapriority());
}

void GoogleAdMobController::ShowRewardedAd_GoogleAdPriority() {
    if (!networkReachable()) {
        putUpMessage(obnointernet, nointernetconnect, "nointernetconnect");
        return;
    }
    putUpMessage(ob, AdloadingScreen, "AdloadingScreen");
    startRoutine(reward_admobpriority());
}

void GoogleAdMobController::ShowRewardedAd_ZelkaAdPriority() {
    if (!networkReachable()) {
        putUpMessage(obnointernet, nointernetconnect, "nointernetconnect");
        return;
    }
    putUpMessage(ob, AdloadingScreen, "AdloadingScreen");
    startRoutine(reward_zelkapriority());
}

void GoogleAdMobController::ShowRewardedInterstitialAd() {
    if (!networkReachable()) return;
    putUpMessage(obreward_int, reward_intob, "reward_intob");
    startRoutine(rewarded_Int());
}

engine::Routine GoogleAdMobController::Int_admobepriority() {
    co_await engine::wait(delay_in_ADs);
    if (interstitialAd && interstitialAd->isLoaded())
        interstitialAd->show();
    else if (auto* secondary = engine::Engine::current().scenes().find<ZelkaIntertisial>())
        secondary->ShowAd();
}

engine::Routine GoogleAdMobController::Int_zelkapriority() {
    co_await engine::wait(delay_in_ADs);
    if (auto* secondary = engine::Engine::current().scenes().find<ZelkaIntertisial>())
        secondary->ShowAd();
    else if (interstitialAd && interstitialAd->isLoaded())
        interstitialAd->show();
}

engine::Routine GoogleAdMobController::reward_admobpriority() {
    co_await engine::wait(delay_in_ADs);
    if (rewardedAd && rewardedAd->isLoaded())
        rewardedAd->show();
    else if (auto* secondary = engine::Engine::current().scenes().find<ZelkaRewarded>())
        secondary->ShowAd();
    else
        putUpMessage(obnovideo, novideoload, "novideoload");
}

engine::Routine GoogleAdMobController::reward_zelkapriority() {
    co_await engine::wait(delay_in_ADs);
    if (auto* secondary = engine::Engine::current().scenes().find<ZelkaRewarded>())
        secondary->ShowAd();
    else if (rewardedAd && rewardedAd->isLoaded())
        rewardedAd->show();
    else
        putUpMessage(obnovideo, novideoload, "novideoload");
}

engine::Routine GoogleAdMobController::rewarded_Int() {
    co_await engine::wait(delay_in_ADs);
    if (rewardedInterstitialAd) {
        showingRewardedInterstitial_ = rewardedInterstitialAd;
        showingRewardedInterstitial_->show(onController(this, [](GoogleAdMobController& c, const auto&) {
            primary().runOnMainLoop(onController(&c, [](auto& again) { again.grantRewardedInterstitial(); }));
        }));
    } else if (auto* secondary = engine::Engine::current().scenes().find<ZelkaIntertisial>()) {
        secondary->ShowAd();
    }
}

engine::Routine GoogleAdMobController::rec_banner_delay() {
    co_await engine::wait(delay_in_ADs);
    if (bannerViewRec) bannerViewRec->show();
}

void GoogleAdMobController::ShowRecBanner() {
    if (bannerViewRec) startRoutine(rec_banner_delay());
}

void GoogleAdMobController::HideRecBannerAd() {
    if (bannerViewRec) bannerViewRec->hide();
}

void GoogleAdMobController::ShowBanner() {
    if (bannerView) bannerView->show();
}

void GoogleAdMobController::HideBannerAd() {
    if (bannerView) bannerView->hide();
}

void GoogleAdMobController::DestroyBannerAd() {
    if (bannerView) bannerView->destroy();
}

void GoogleAdMobController::DestroyRecBannerAd() {
    if (bannerViewRec) bannerViewRec->destroy();
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->destroy();
}

void GoogleAdMobController::GivenRewardZelka() {
    RewardDispatch::grantPending(*this);
}

void GoogleAdMobController::OnRewardVideoCompleted(int) {
    RewardDispatch::grantPending(*this);
}

} // namespace game
