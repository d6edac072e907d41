/*
 * Turns a request for a full-screen ad into a message put up at once and a routine that chooses
 * the network after delay_in_ADs. The public calls differ in which network they try first and in
 * what happens when nothing can be shown; the waiting and choosing are shared by showAfterDelay.
 * Each attempt returns whether it took the request, and that result alone decides whether the
 * other network is asked. Banners skip the choice and act directly on the views made by the
 * loading code.
 */
#include "ads/GoogleAdMobController.h"
#include "ads/ZelkaIntertisial.h"
#include "ads/ZelkaRewarded.h"
#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"
#include "engine/world/SceneManager.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

// `live` is the caller's own handle, one for each kind of message. While its object exists a
// repeated request adds no second copy; once that object is gone the handle tests false and a new
// one can go up.
void GoogleAdMobController::putUpMessage(engine::Handle<engine::GameObject>& live,
                                         const std::shared_ptr<const engine::Prefab>& source,
                                         const char* templateField) {
    if (live) return;
    // A missing template costs only the message. The callers carry on, so the ad still follows its
    // delay without a loading screen.
    if (!source) {
        engine::Log::error("GoogleAdMobController on " + gameObject().path() + ": the template " +
                           templateField + " is not set");
        return;
    }
    // glm's quaternion constructor takes w first, so these values mean no rotation.
    live = scenes().instantiate(*source, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void GoogleAdMobController::ShowInterstitialAd_GoogleAdPriority() {
    requestInterstitial(&GoogleAdMobController::Int_admobepriority);
}

void GoogleAdMobController::ShowInterstitialAd_ZelkaAdPriority() {
    requestInterstitial(&GoogleAdMobController::Int_zelkapriority);
}

void GoogleAdMobController::ShowRewardedAd_GoogleAdPriority() {
    requestRewarded(&GoogleAdMobController::reward_admobpriority);
}

void GoogleAdMobController::ShowRewardedAd_ZelkaAdPriority() {
    requestRewarded(&GoogleAdMobController::reward_zelkapriority);
}

// Puts up its own message instead of the loading screen, and does nothing at all when offline.
void GoogleAdMobController::ShowRewardedInterstitialAd() {
    if (!networkReachable()) return;
    putUpMessage(obreward_int, reward_intob, "reward_intob");
    startRoutine(rewarded_Int());
}

// When offline it returns silently, whereas requestRewarded tells the player.
void GoogleAdMobController::requestInterstitial(Decision decision) {
    if (!networkReachable()) return;
    putUpMessage(ob, AdloadingScreen, "AdloadingScreen");
    // Calling through the member pointer only creates the routine; startRoutine sets it going.
    startRoutine((this->*decision)());
}

void GoogleAdMobController::requestRewarded(Decision decision) {
    if (!networkReachable()) {
        putUpMessage(obnointernet, nointernetconnect, "nointernetconnect");
        return;
    }
    putUpMessage(ob, AdloadingScreen, "AdloadingScreen");
    startRoutine((this->*decision)());
}

// The networks are asked only once the delay is over: an ad may finish loading while the screen is up. A
// video the player asked for waits for a full-screen ad still on screen then (an interstitial asked for
// just before): its show would fail with nobody listening, and the reward would stay pending for good. An
// interstitial over another is simply not shown.
engine::Routine GoogleAdMobController::showAfterDelay(ShowAttempt first, ShowAttempt fallback,
                                                      void (GoogleAdMobController::*neither)(),
                                                      bool waitsForTheScreen) {
    co_await engine::wait(delay_in_ADs);
    // The screen is looked at again every quarter second. With the default delay of 2 seconds and
    // another ad closing at 2.6, the checks at 2.0, 2.25 and 2.5 find it showing and the video is
    // tried at about 2.75.
    while (waitsForTheScreen && fullScreenAdShowing())
        co_await engine::wait(kOnScreenPollSeconds);
    // The fallback runs only if the first attempt returned false, so one request cannot show two
    // ads.
    if ((this->*first)() || (this->*fallback)()) co_return;
    // Null for the interstitials, which then end without a message.
    if (neither) (this->*neither)();
}

// Not a coroutine itself: it hands back the routine of showAfterDelay with the order filled in.
engine::Routine GoogleAdMobController::Int_admobepriority() {
    return showAfterDelay(&GoogleAdMobController::showPrimaryInterstitial,
                          &GoogleAdMobController::showSecondaryInterstitial, nullptr);
}

engine::Routine GoogleAdMobController::Int_zelkapriority() {
    return showAfterDelay(&GoogleAdMobController::showSecondaryInterstitial,
                          &GoogleAdMobController::showPrimaryInterstitial, nullptr);
}

// The final true makes it wait for a clear screen, and putUpNoVideo answers the player when
// neither network takes the request.
engine::Routine GoogleAdMobController::reward_admobpriority() {
    return showAfterDelay(&GoogleAdMobController::showPrimaryRewarded,
                          &GoogleAdMobController::showSecondaryRewarded,
                          &GoogleAdMobController::putUpNoVideo, true);
}

engine::Routine GoogleAdMobController::reward_zelkapriority() {
    return showAfterDelay(&GoogleAdMobController::showSecondaryRewarded,
                          &GoogleAdMobController::showPrimaryRewarded, &GoogleAdMobController::putUpNoVideo,
                          true);
}

// The secondary interstitial stands in for the rewarded interstitial, and grants nothing.
engine::Routine GoogleAdMobController::rewarded_Int() {
    return showAfterDelay(&GoogleAdMobController::showRewardedInterstitial,
                          &GoogleAdMobController::showSecondaryInterstitial, nullptr);
}

bool GoogleAdMobController::fullScreenAdShowing() {
    using engine::ads::AdNetworks;
    // Without running networks nothing counts as showing, which also ends the wait in
    // showAfterDelay.
    return AdNetworks::running() && AdNetworks::current().screen().fullScreenAd().has_value();
}

bool GoogleAdMobController::showPrimaryInterstitial() {
    // An ad still loading counts as none, so the request passes to the other network instead of
    // waiting.
    if (!interstitialAd || !interstitialAd->isLoaded()) return false;
    interstitialAd->show();
    return true;
}

bool GoogleAdMobController::showPrimaryRewarded() {
    if (!rewardedAd || !rewardedAd->isLoaded()) return false;
    rewardedAd->show();
    return true;
}

bool GoogleAdMobController::showRewardedInterstitial() {
    // No isLoaded() check is needed: the field is filled only by a load that succeeded.
    if (!rewardedInterstitialAd) return false;
    showingRewardedInterstitial_ = rewardedInterstitialAd;
    // The reward is posted to the main loop, so the controller is checked twice: when the reward
    // arrives and again when the posted grant runs.
    showingRewardedInterstitial_->show(whileAlive([](GoogleAdMobController& c, const auto&) {
        primary().runOnMainLoop(c.whileAlive([](auto& again) { again.grantRewardedInterstitial(); }));
    }));
    return true;
}

// True means that the behaviour was found in the scene, not that an ad appeared. When this is the
// first attempt, the primary network is therefore asked only in a scene without a
// ZelkaIntertisial.
bool GoogleAdMobController::showSecondaryInterstitial() {
    ZelkaIntertisial* secondary = scenes().find<ZelkaIntertisial>();
    if (secondary) secondary->ShowAd();
    return secondary != nullptr;
}

// As with the interstitial, finding the behaviour counts as success, so the no-video message
// appears only where the scene has no ZelkaRewarded and the primary video is not loaded.
bool GoogleAdMobController::showSecondaryRewarded() {
    ZelkaRewarded* secondary = scenes().find<ZelkaRewarded>();
    if (secondary) secondary->ShowAd();
    return secondary != nullptr;
}

void GoogleAdMobController::putUpNoVideo() {
    putUpMessage(obnovideo, novideoload, "novideoload");
}

engine::Routine GoogleAdMobController::rec_banner_delay() {
    co_await engine::wait(delay_in_ADs);
    // Checked afresh after the wait; if the view was replaced meanwhile, the new one is shown.
    if (bannerViewRec) bannerViewRec->show();
}

// The rectangle appears delay_in_ADs after the call, while ShowBanner acts at once.
void GoogleAdMobController::ShowRecBanner() {
    if (bannerViewRec) startRoutine(rec_banner_delay());
}

void GoogleAdMobController::HideRecBannerAd() {
    if (bannerViewRec) bannerViewRec->hide();
}

// There is no view before initialisation has completed and the banner was requested, nor with a
// Custom position, hence the test.
void GoogleAdMobController::ShowBanner() {
    if (bannerView) bannerView->show();
}

void GoogleAdMobController::HideBannerAd() {
    if (bannerView) bannerView->hide();
}

// The pointer stays set after this; the next RequestBannerAd puts a new view in its place.
void GoogleAdMobController::DestroyBannerAd() {
    if (bannerView) bannerView->destroy();
}

void GoogleAdMobController::DestroyRecBannerAd() {
    if (bannerViewRec) bannerViewRec->destroy();
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->destroy();
}

} // namespace game
