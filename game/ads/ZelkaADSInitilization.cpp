/*
 * Settles the game identifier in Awake and starts the secondary network with this object as
 * listener. The rewarded video and the interstitial are loaded only from the completion callback,
 * so a failed start is logged and loads neither. The controller on the same object supplies both
 * the identifiers and the test switch.
 */
#include "ads/ZelkaADSInitilization.h"

#include "ads/GoogleAdMobController.h"
#include "ads/ZelkaIntertisial.h"
#include "ads/ZelkaRewarded.h"
#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/world/SceneManager.h"

namespace game {

namespace {
const engine::ClassTable<ZelkaADSInitilization> initTable("ZelkaADSInitilization", [](auto& t) {
    t.field("_gameId", &ZelkaADSInitilization::_gameId);
    t.method("InitializeAds", &ZelkaADSInitilization::InitializeAds);
    t.method("OnInitializationComplete", &ZelkaADSInitilization::OnInitializationComplete);
});
} // namespace

void ZelkaADSInitilization::Awake() {
    const GoogleAdMobController* controller = gameObject().getComponent<GoogleAdMobController>();
    if (!controller) {
        engine::Log::error("ZelkaADSInitilization on " + gameObject().path() +
                           ": needs a GoogleAdMobController on the same object");
        return;
    }
    if (!engine::ads::AdNetworks::running()) return;
    using engine::ads::RuntimePlatform;
    const RuntimePlatform platform = engine::ads::AdNetworks::current().platform();
    // Test mode goes first, so on a phone it wins over the platform's own identifier.
    if (controller->Test && (platform == RuntimePlatform::Android || platform == RuntimePlatform::Ios))
        _gameId = controller->zelkaTestGameId;
    else if (platform == RuntimePlatform::Android)
        _gameId = controller->Andriod_ZelkaAD_ID;
    else if (platform == RuntimePlatform::Ios)
        _gameId = controller->IOS_ZelkaAD_ID;
    // The editor takes the test identifier whatever Test says. A platform none of these branches
    // names, such as Desktop, keeps the _gameId it had and still goes on to initialize.
    if (platform == RuntimePlatform::WindowsEditor) _gameId = controller->zelkaTestGameId;
    InitializeAds();
}

void ZelkaADSInitilization::InitializeAds() {
    const GoogleAdMobController* controller = gameObject().getComponent<GoogleAdMobController>();
    // Checked again because this method is also registered by name and can be called without
    // Awake's checks.
    if (!controller || !engine::ads::AdNetworks::running()) return;
    engine::ads::AdNetworks::current().secondary().initialize(_gameId, controller->Test, *this);
}

void ZelkaADSInitilization::OnInitializationComplete() {
    engine::Log::info("Zelka Ads initialization complete.");
    // Each placement is looked up on its own, so a scene with just one of them still loads that
    // one.
    if (auto* rewarded = scenes().find<ZelkaRewarded>()) rewarded->LoadAd();
    if (auto* interstitial = scenes().find<ZelkaIntertisial>()) interstitial->LoadAd();
}

void ZelkaADSInitilization::OnInitializationFailed(engine::ads::SecondaryInitializationError error,
                                                   const std::string& message) {
    engine::Log::info("Zelka Ads Initialization Failed: " + std::string(engine::ads::errorName(error)) +
                      " - " + message);
}

} // namespace game
