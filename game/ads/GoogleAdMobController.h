#pragma once

#include "engine/ads/AdUnitDefaults.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/PrimaryAdNetwork.h"
#include "engine/ads/RewardedAd.h"
#include "engine/ads/RewardedInterstitialAd.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ButtonBinding.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class SceneManager;
}

namespace game {

// The game's one advertising controller. It lives on the menu's AdController object, survives every later
// scene load and is reached through Instance(). It starts the primary network and loads its ads, puts up the
// loading screen and the messages, decides after delay_in_ADs which network shows an ad, and hands a
// completed rewarded video to the reward dispatch.
//
// Every network callback reaches this class on the main loop: both networks are told to deliver there, so
// the scene events (whose listeners change scene objects and stored settings) never run on a network thread.
//
// Where its operations are:
//   GoogleAdMobController.cpp          the hooks, the single instance, the class table
//   GoogleAdMobController_Loading.cpp  ad units and requests, loading each kind of ad, the scene events
//   GoogleAdMobController_Showing.cpp  showing with the other network as fallback, banners, the messages
//   GoogleAdMobController_Rewards.cpp  completed videos of either network, the rewarded interstitial's coins
class GoogleAdMobController : public engine::Behaviour {
public:
    enum class BannerAdType {
        Banner = 0,
        SmartBanner = 1,
        Leaderboard = 2,
        IABBanner = 3,
        MediumRectangle = 4
    };
    enum class BannerAdPosition {
        Top = 0,
        Bottom = 1,
        Center = 2,
        TopRight = 3,
        TopLeft = 4,
        BottomRight = 5,
        BottomLeft = 6,
        Custom = 7
    };
    using BannerAdPositionRec = BannerAdPosition;
    enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial };

    // A list of listeners set in scene data, written like a button's onClick.
    using SceneEvent = std::vector<engine::ButtonBinding>;

    bool Test = engine::ads::AdUnitDefaults{}.testMode;
    std::string Andriod_App_ID;
    std::string Andriod_Banner_ID;
    std::string Andriod_Intertisial_ID;
    std::string Andriod_Rewarded_ID;
    std::string Andriod_Rewarded_Int_ID;
    std::string Andriod_ZelkaAD_ID;
    std::string IOS_App_ID;
    std::string IOS_Banner_ID;
    std::string IOS_Intertisial_ID;
    std::string IOS_Rewarded_ID;
    std::string IOS_Rewarded_Int_ID;
    std::string IOS_ZelkaAD_ID;
    BannerAdType BannerType = BannerAdType::Banner;
    BannerAdPosition BannerPosition = BannerAdPosition::Top;
    BannerAdPositionRec BannerPositionRec = BannerAdPosition::Top;
    std::unique_ptr<engine::ads::BannerView> bannerView;
    std::unique_ptr<engine::ads::BannerView> bannerViewRec;
    std::unique_ptr<engine::ads::InterstitialAd> interstitialAd;
    std::unique_ptr<engine::ads::RewardedAd> rewardedAd;
    std::shared_ptr<engine::ads::RewardedInterstitialAd> rewardedInterstitialAd;
    float deltaTime = 0.0f;
    SceneEvent OnAdLoadedEvent;
    SceneEvent OnAdFailedToLoadEvent;
    SceneEvent OnAdOpeningEvent;
    SceneEvent OnAdFailedToShowEvent;
    SceneEvent OnUserEarnedRewardEvent;
    SceneEvent OnAdClosedEvent;
    SceneEvent OnAdLeavingApplicationEvent;
    int rewardValue = 0;
    std::shared_ptr<const engine::Prefab> AdloadingScreen;
    std::shared_ptr<const engine::Prefab> nointernetconnect;
    std::shared_ptr<const engine::Prefab> novideoload;
    std::shared_ptr<const engine::Prefab> rewardgivenob;
    std::shared_ptr<const engine::Prefab> reward_intob;
    engine::Handle<engine::GameObject> ob;
    engine::Handle<engine::GameObject> obnointernet;
    engine::Handle<engine::GameObject> obnovideo;
    engine::Handle<engine::GameObject> obrewardgiven;
    engine::Handle<engine::GameObject> obreward_int;
    float delay_in_ADs = 2.0f;
    static inline engine::Handle<GoogleAdMobController> _instance;

    // Build settings: the development phone that is always served test ads, and the secondary network's
    // test game (read by ZelkaADSInitilization).
    std::string testDeviceId = engine::ads::AdUnitDefaults{}.testDeviceId;
    std::string zelkaTestGameId = engine::ads::AdUnitDefaults{}.secondaryTestGameId;

    // The single instance; found in the scene (and kept across loads) on first use. Null when there is none.
    static GoogleAdMobController* Instance(engine::SceneManager& scenes);

    void Awake() override;
    void Start() override;

    // Loading.
    void RequestBannerAd();
    void RequestBannerAdRectangle();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();

    // Showing, with the secondary network as fallback.
    void ShowInterstitialAd_GoogleAdPriority();
    void ShowInterstitialAd_ZelkaAdPriority();
    void ShowRewardedAd_GoogleAdPriority();
    void ShowRewardedAd_ZelkaAdPriority();
    void ShowRewardedInterstitialAd();
    void ShowBanner();
    void HideBannerAd();
    void ShowRecBanner();
    void HideRecBannerAd();
    void DestroyBannerAd();
    void DestroyRecBannerAd();
    void DestroyInterstitialAd();

    // The reward dispatch: a completed rewarded video of either network.
    void GivenRewardZelka();
    void OnRewardVideoCompleted(int rewardgiven);

    // The ad unit of a kind for the runtime platform and test mode.
    std::string adUnitId(AdKind kind) const;
    // Puts up a message from its template unless one of its kind is still live.
    void putUpMessage(engine::Handle<engine::GameObject>& live,
                      const std::shared_ptr<const engine::Prefab>& source, const char* templateField);

private:
    // One network's try at showing an ad once the delay is over; false when it has none to show.
    using ShowAttempt = bool (GoogleAdMobController::*)();
    // A routine that waits out the delay and decides which network shows the ad.
    using Decision = engine::Routine (GoogleAdMobController::*)();

    static engine::ads::PrimaryAdNetwork& primary();
    static bool networkReachable();
    // A network callback: runs `action` on this controller, or nothing once the controller is gone.
    template <class F> auto whileAlive(F action);

    // Loading.
    void HandleInitCompleteAction(const engine::ads::PrimaryAdNetwork::InitializationStatus& status);
    engine::ads::AdRequest CreateAdRequest() const;
    std::unique_ptr<engine::ads::BannerView> createBanner(engine::ads::AdSize size,
                                                          BannerAdPosition position);
    // Relays an ad's events to the scene events of the same name.
    template <class Ad> void subscribe(Ad& ad);
    void raise(SceneEvent GoogleAdMobController::*event);
    void onRewardedInterstitialLoaded(std::shared_ptr<engine::ads::RewardedInterstitialAd> ad);
    void rewardedInterstitialEnded();

    // Showing: the loading screen (or a message) at once, the decision delay_in_ADs later.
    void requestInterstitial(Decision decision);
    void requestRewarded(Decision decision);
    engine::Routine showAfterDelay(ShowAttempt first, ShowAttempt fallback,
                                   void (GoogleAdMobController::*neither)(), bool waitsForTheScreen = false);
    static bool fullScreenAdShowing();
    static constexpr float kOnScreenPollSeconds = 0.25f;
    engine::Routine Int_admobepriority();
    engine::Routine Int_zelkapriority();
    engine::Routine reward_admobpriority();
    engine::Routine reward_zelkapriority();
    engine::Routine rewarded_Int();
    engine::Routine rec_banner_delay();
    bool showPrimaryInterstitial();
    bool showPrimaryRewarded();
    bool showRewardedInterstitial();
    bool showSecondaryInterstitial();
    bool showSecondaryRewarded();
    void putUpNoVideo();

    // Rewards.
    void grantRewardedInterstitial();

    // The rewarded interstitial on screen, kept until it is dismissed: letting it go would drop its reward,
    // and rewardedInterstitialAd may already hold the next one.
    std::shared_ptr<engine::ads::RewardedInterstitialAd> showingRewardedInterstitial_;
};

template <class F> auto GoogleAdMobController::whileAlive(F action) {
    return [self = engine::Handle<GoogleAdMobController>(this), action](const auto&... args) {
        if (GoogleAdMobController* controller = self.get()) action(*controller, args...);
    };
}

} // namespace game

template <> struct engine::EnumNames<game::GoogleAdMobController::BannerAdType> {
    using T = game::GoogleAdMobController::BannerAdType;
    static constexpr std::pair<T, const char*> names[] = {{T::Banner, "Banner"},
                                                          {T::SmartBanner, "SmartBanner"},
                                                          {T::Leaderboard, "Leaderboard"},
                                                          {T::IABBanner, "IABBanner"},
                                                          {T::MediumRectangle, "MediumRectangle"}};
};

template <> struct engine::EnumNames<game::GoogleAdMobController::BannerAdPosition> {
    using T = game::GoogleAdMobController::BannerAdPosition;
    static constexpr std::pair<T, const char*> names[] = {{T::Top, "Top"},
                                                          {T::Bottom, "Bottom"},
                                                          {T::Center, "Center"},
                                                          {T::TopRight, "TopRight"},
                                                          {T::TopLeft, "TopLeft"},
                                                          {T::BottomRight, "BottomRight"},
                                                          {T::BottomLeft, "BottomLeft"},
                                                          {T::Custom, "Custom"}};
};
