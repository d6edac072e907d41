/*
 * Handles the torch button and the intro's skip. The torch handler flips torchOnOff, plays one
 * clip forwards or backwards and sets GamePlay::lightLifeCntroler to match, so the battery drains
 * only while the torch is on. The skip handler takes the scene from intro to play, through
 * cameras, HUD, sounds and the first objective panel, and ends with an advertisement if val is 1.
 */
#include "ads/GoogleAdMobController.h"
#include "enemies/Initial_Scene_Script.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/world/SceneManager.h"
#include "interaction/ClickSound.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

namespace game {
namespace {

constexpr const char* kTorchClip = "Torch_ON_OFF";
// Where the clip played backwards starts: the torch fully off.
constexpr float kTorchClipEnd = 0.833f;
// allMusicSources
constexpr std::size_t kIntroSound = 0;
constexpr std::size_t kBackgroundMusic = 1;
// all_ObjDevics: the intro objects of the three enemy selections.
constexpr std::size_t kFirstIntroObject = 21;
constexpr std::size_t kLastIntroObject = 23;

// One clip serves both ways: speed 1 from 0 turns the torch off, speed -1 from 0.833 turns it on.
// If the HUD, its animation player or the clip is absent nothing plays, yet the caller's flags
// still change.
void playTorchClip(GamePlay* gamePlay, float speed, float from) {
    auto* torch = gamePlay ? scene_elements::component<engine::Animation>(gamePlay->lightSelected) : nullptr;
    engine::AnimationState* clip = torch ? torch->state(kTorchClip) : nullptr;
    if (!clip) return;
    clip->setSpeed(speed);
    clip->setTime(from);
    torch->play(kTorchClip);
}

} // namespace

void Events_Scripts::OnclickTorchTurn_ONOFF() {
    playClick(scenes());
    if (torchOnOff == 1) {
        torchOnOff = 0;
        playTorchClip(gmply.get(), 1.0f, 0.0f);
        GamePlay::lightLifeCntroler = 0;
    } else if (torchOnOff == 0) {
        torchOnOff = 1;
        playTorchClip(gmply.get(), -1.0f, kTorchClipEnd);
        GamePlay::lightLifeCntroler = 1;
    }
}

void Events_Scripts::Onclick_Skip(int val) {
    playClick(scenes());
    // The intro walk would otherwise reach its last point later and run the skip a second time.
    if (auto* intro = scenes().find<Initial_Scene_Script>()) intro->StopIntroWalk();
    FadeManager::fadeOut = 1;
    // All cameras go off before the play camera goes on below, so no intro camera is left on
    // beside it.
    for (const auto& camera : camSwicthes)
        scene_elements::switchCamera(camera.get(), false);
    scene_elements::setActive(skipBtn, false);
    auto* hub = scenes().find<RayCastingObjects>();
    if (hub) hub->Gui_ON();
    scene_elements::setActive(discOuter, true);
    scene_elements::setActive(discPopIn, true);
    scene_elements::switchCamera(scene_elements::element(camSwicthes, kPlayCamera), true);
    if (hub) {
        if (auto* intro = scene_elements::element(hub->allMusicSources, kIntroSound))
            intro->setEnabled(false);
        if (auto* music = scene_elements::element(hub->allMusicSources, kBackgroundMusic))
            music->setEnabled(true);
    }
    OnclickDiscriptions();
    // Hides objects 21 to 23 together, so the skip need not know which enemy was selected.
    if (hub)
        for (std::size_t object = kFirstIntroObject; object <= kLastIntroObject; ++object)
            scene_elements::setActive(hub->all_ObjDevics, object, false);
    // Comes last, so the play view is already set up when the advertisement is asked for.
    if (val == 1)
        if (auto* ads = GoogleAdMobController::Instance(scenes())) ads->ShowInterstitialAd_GoogleAdPriority();
}

} // namespace game
