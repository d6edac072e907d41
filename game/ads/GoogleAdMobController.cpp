/*
 * Registers the advertising controller's fields and methods by name, keeps it to a single instance
 * and starts the ad networks. The static _instance handle is filled by Instance() or by Awake,
 * whichever comes first, and a second controller destroys its own object. Awake also sets where
 * network callbacks arrive, which must be settled before Start hands out the first one. Start
 * configures and initialises the primary network and requests the full-screen ads straight away,
 * while the banners wait for the callback that reports initialisation complete.
 */
#include "ads/GoogleAdMobController.h"

#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/world/SceneManager.h"

namespace game {

namespace {

using engine::ads::AdNetworks;

// The quoted names are separate from the C++ ones: renaming a member leaves its registered name as
// it was until the string is edited too. The ad objects and banner views, which the controller
// creates at run time, are not registered.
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
    // _instance is static, so it is registered on the class and not as a field of one object.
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

} // namespace

// Searches the scene only while the handle is empty, so later calls cost one test. A controller
// found here is marked to survive scene loads at once, because its Awake may not have run yet and
// will then see itself as the instance already. Callers must check for null.
GoogleAdMobController* GoogleAdMobController::Instance(engine::SceneManager& scenes) {
    if (!_instance) {
        _instance = scenes.find<GoogleAdMobController>();
        if (_instance) scenes.dontDestroyOnLoad(_instance->gameObject());
    }
    return _instance.get();
}

// Three cases: an empty handle is claimed, a handle to another controller makes this one destroy
// its object and stop, and a handle already set to this one by Instance() passes both branches and
// goes on to the network set-up.
void GoogleAdMobController::Awake() {
    if (!_instance) {
        _instance = this;
        scenes().dontDestroyOnLoad(gameObject());
    } else if (_instance.get() != this) {
        scenes().destroy(gameObject());
        return;
    }
    // current() is asked for only once running() has said yes; Start logs the warning for the
    // other case.
    if (!AdNetworks::running()) return;
    AdNetworks::current().primary().setDeliverOnMainLoop(true);
    AdNetworks::current().secondary().setDeliverOnMainLoop(true);
}

void GoogleAdMobController::Start() {
    // Keeps a duplicate that Awake turned away from initialising the network and requesting ads a
    // second time, should its Start still run.
    if (_instance.get() != this) return;
    if (!AdNetworks::running()) {
        engine::Log::warning("GoogleAdMobController on " + gameObject().path() +
                             ": no ad networks are running");
        return;
    }
    primary().setIosAppPauseOnBackground(true);
    // The configuration is handed over before initialize() and the first requests, so that it is
    // in place for the ads they ask for. Both the simulator's id and testDeviceId are listed as
    // test devices.
    engine::ads::RequestConfiguration configuration;
    configuration.childDirectedTreatment = engine::ads::ChildDirectedTreatment::Unspecified;
    configuration.testDeviceIds = {engine::ads::AdUnitDefaults{}.simulatorTestDevice, testDeviceId};
    primary().setRequestConfiguration(configuration);
    // The callback may come after this controller is gone, hence whileAlive. On completion it
    // requests the two banners.
    primary().initialize(
        whileAlive([](GoogleAdMobController& c, const auto& status) { c.HandleInitCompleteAction(status); }));
    // These three do not wait for the initialisation callback above. Each leaves its ad in a
    // field, where a show routine looks for it later.
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
    RequestAndLoadRewardedInterstitialAd();
}

// Does not ask running() itself; Awake and Start do so before they use the network.
engine::ads::PrimaryAdNetwork& GoogleAdMobController::primary() {
    return AdNetworks::current().primary();
}

// False both when no networks are running and when the device is offline, so a rewarded request
// puts up the same no-internet message in either case. The order matters: current() is reached
// only if running() holds.
bool GoogleAdMobController::networkReachable() {
    return AdNetworks::running() && AdNetworks::current().online();
}

} // namespace game
