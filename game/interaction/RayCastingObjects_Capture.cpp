/*
 * Runs the capture after the chase cinematic as a chain of delayed calls: each step does its part
 * and schedules the next, so the delays add up. SwitchigLerpCam starts it, the fall comes 4.6
 * seconds later and FadingIn 6.5 seconds after the fall. There the chain splits by chapter:
 * chapter 1 moves on to FadeingOut, which gives back the controls, main camera and music taken
 * away at the start, while chapter 2 hands over to the enemy classes. A scene object that is not
 * found skips just its own part.
 */
#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "enemies/Chase_n_Punch_Script.h"
#include "enemies/DogAttack.h"
#include "enemies/EnmyRoomSilence.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

#include <iterator>

namespace game {

using namespace scene_elements;

namespace {

// Devices of all_ObjDevics.
constexpr std::size_t kChaseCam = 1;
constexpr std::size_t kFallCam = 3;
// The laughing enemy of each enemy selection, 1 to 3.
constexpr std::size_t kLaughingEnemies[] = {13, 16, 17};
// Same device as the first entry above, so selection 1 adds no second laughing enemy, while 2 and
// 3 do.
constexpr std::size_t kFirstLaughingEnemy = 13;

// Music sources of allMusicSources.
constexpr std::size_t kBackgroundMusic = 1;
constexpr std::size_t kChaseSting = 3;
constexpr std::size_t kPunchLaugh = 4;
constexpr std::size_t kAfterRecoverySound = 5;

constexpr std::size_t kFrontDoor = 0;
constexpr std::size_t kRunnersHiddenAfterCapture = 3;
constexpr std::size_t kSnoringSleepers[] = {1, 2, 3};
constexpr float kRecoveredMusicVolume = 0.2f;

// Each delay counts from the step that schedules it, not from the start of the capture.
constexpr float kPunchDelaySeconds = 3.8f;
constexpr float kFallDelaySeconds = 0.8f;
constexpr float kLaughDelaySeconds = 2.0f;
constexpr float kFadeInDelaySeconds = 6.5f;
constexpr float kFadeOutDelaySeconds = 3.0f;

// Copies the position only, so the one moved keeps its rotation; with either object missing nobody
// moves.
void moveTo(engine::GameObject* who, engine::GameObject* where) {
    if (who && where) who->transform().setPosition(where->transform().position());
}

} // namespace

// Gui_ON undoes this part by part: something hidden here must be shown there, or it stays hidden
// after the capture.
void RayCastingObjects::Gui_OFF() {
    GamePlay* play = scenes().find<GamePlay>();
    if (!play) return;
    setActive(play->PlayScreen.get(), false);
    setActive(play->Touch.get(), false);
    for (const auto& part : play->JoyStick)
        switchImage(part.get(), false);
}

void RayCastingObjects::Gui_ON() {
    GamePlay* play = scenes().find<GamePlay>();
    if (!play) return;
    setActive(play->PlayScreen.get(), true);
    setActive(play->Touch.get(), true);
    for (const auto& part : play->JoyStick)
        switchImage(part.get(), true);
}

void RayCastingObjects::SwitchigLerpCam() {
    switchSource(*this, kChaseSting, true);
    if (auto* chase = scenes().find<Chase_n_Punch_Script>()) chase->Enable_CameraLerp();
    invoke(&RayCastingObjects::Hit_Punch_Lough_Sound, kPunchDelaySeconds);
}

void RayCastingObjects::Hit_Punch_Lough_Sound() {
    switchSource(*this, kPunchLaugh, true);
    invoke(&RayCastingObjects::PlayerFallAnim, kFallDelaySeconds);
}

void RayCastingObjects::PlayerFallAnim() {
    if (auto* events = scenes().find<Events_Scripts>()) setActive(events->hitBlodImg.get(), true);
    Events_Scripts::bloodScrnContr = 1;
    // This call and the fade below both count from the fall: the laugh comes at 2.0 seconds and
    // the fade at 6.5, which leaves 4.5 seconds between them.
    invoke(&RayCastingObjects::LaughingAnimationChp2, kLaughDelaySeconds);
    // Set before FadingIn is due, since wakeInChapter2Jail asks for the advert only while this is
    // 1.
    isShowingAD = 1;
    invoke(&RayCastingObjects::FadingIn, kFadeInDelaySeconds);
    if (Menu_S::level_Selectr == 1) playChapter1Fall();
}

// The selected enemy laughs over the fallen player; the first runner laughs whatever the selection.
void RayCastingObjects::playChapter1Fall() {
    switchCamera(element(all_ObjDevics, kChaseCam), false);
    engine::GameObject* fallCam = element(all_ObjDevics, kFallCam);
    switchCamera(fallCam, true);
    playClip(fallCam, "player Fall Animation");
    playClip(element(all_ObjDevics, kFirstLaughingEnemy), "Laughing");
    const int selection = prefs().getInt(keys::kEnemySelection);
    // The stored selection is checked before it becomes an index: 2 picks entry 1, device 16,
    // while 0 or 4 would read outside the array and is skipped.
    if (selection >= 1 && selection <= int(std::size(kLaughingEnemies)))
        playClip(element(all_ObjDevics, kLaughingEnemies[selection - 1]), "Laughing");
}

void RayCastingObjects::LaughingAnimationChp2() {
    auto* room = scenes().find<EnmyRoomSilence>();
    if (!room) return;
    for (std::size_t sleeper : kSnoringSleepers)
        playClip(element(room->enmySnorings, sleeper), "Laughing");
}

void RayCastingObjects::FadingIn() {
    FadeManager::fadeIn = 1;
    if (Menu_S::level_Selectr == 1)
        wakeInChapter1Jail();
    else
        wakeInChapter2Jail();
}

void RayCastingObjects::wakeInChapter1Jail() {
    if (jailLvlCompltCnter == 1) moveTo(player.get(), jailReplacer.get());
    setActive(handsNew.get(), true);
    invoke(&RayCastingObjects::FadeingOut, kFadeOutDelaySeconds);
    prefs().setInt(keys::kGoesToJailLev1, prefs().getInt(keys::kGoesToJailLev1) + 1);
}

// Chapter 2's recovery goes on in the hunters' jail reversal, not in FadeingOut.
void RayCastingObjects::wakeInChapter2Jail() {
    if (isShowingAD == 1)
        if (auto* ads = scenes().find<GoogleAdMobController>()) ads->ShowInterstitialAd_GoogleAdPriority();
    // The order around the try counter matters: EnmyReplacementChap2 runs with the old count and
    // CheckIfTries with the new one, for example 4 and then 3.
    if (auto* room = scenes().find<EnmyRoomSilence>()) room->EnmyReplacementChap2();
    moveTo(player.get(), jailReplacerchap2.get());
    DogAttack::tryLeftCounter -= 1.0f;
    _2ndChapJailCont = 1;
    if (auto* hunter = scenes().find<DogAttack>()) hunter->CheckIfTries();
}

void RayCastingObjects::FadeingOut() {
    FadeManager::fadeOut = 1;
    if (jailLvlCompltCnter == 1) playClip(element(all_Doors, kFrontDoor), "Close All");
    if (auto* chase = scenes().find<Chase_n_Punch_Script>())
        for (std::size_t i = 0; i < kRunnersHiddenAfterCapture; ++i)
            setActive(element(chase->enemyRunners, i), false);
    // openFrontDoor took away the controls, discOuter, the main camera and the background music;
    // the lines from here on bring them back. The hands were already shown by wakeInChapter1Jail.
    switchCamera(element(all_ObjDevics, kFallCam), false);
    Gui_ON();
    if (auto* events = scenes().find<Events_Scripts>()) setActive(events->discOuter.get(), true);
    if (maiCam) switchCamera(&maiCam->gameObject(), true);
    switchSource(*this, kBackgroundMusic, true);
    if (engine::AudioSource* music = element(allMusicSources, kBackgroundMusic))
        music->setVolume(kRecoveredMusicVolume);
    switchSource(*this, kAfterRecoverySound, true);
}

void RayCastingObjects::CloseThings() {
    auto* events = scenes().find<Events_Scripts>();
    if (!events) return;
    events->OnClick_DiscPopOut();
    events->Onclick_Close_All_Events();
}

void RayCastingObjects::HandGuiDummy() {
    engine::GameObject* decoy = hit.gameObject.get();
    if (!decoy) return;
    decoy->setActive(false);
    if (incamDumyKey) incamDumyKey->gameObject().setActive(true);
}

} // namespace game
