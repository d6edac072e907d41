/*
 * Turns menu taps into the panel, sound, dialog and language state the player sees. Handlers
 * mostly just write the static MenuItemCounter or a stored setting, and the show and hide methods
 * bring the objects into line with those values when they run. Timed effects, such as hiding the
 * language entries or a message, run as routines that wait and then test their handles again.
 */
#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/world/Engine.h"
#include "interaction/Captions.h"
#include "menu/Menu_S.h"

#include <string>

namespace game {
namespace {

constexpr float kMessageSeconds = 2.0f;
constexpr float kMusicOnVolume = 0.7f;
constexpr int kLanguageCount = 7;
// The language list's clip is 0.583 s long; its entries go just before it is flat again.
constexpr float kLanguageClipLength = 0.583f;
constexpr float kLanguageHideDelaySeconds = 0.57f;
const char* const kLanguageClip = "Shuttering";
const char* const kMessageClip = "Not Enough Coins";

} // namespace

void Menu_S::showCurrentPanel() {
    // At most one panel is shown: with the counter at 2, panel 2 goes on and the others off. A
    // counter outside the list, such as -1, leaves none on.
    for (std::size_t i = 0; i < MenuItems.size(); ++i)
        setActive(MenuItems[i], int(i) == MenuItemCounter);
}

void Menu_S::showCoins() {
    if (coins) coins->text = std::to_string(prefs().getInt(keys::kCoins));
}

void Menu_S::lookAtWalker() {
    if (mainCam && walkerToLook) mainCam->transform().lookAt(walkerToLook->transform().position());
}

void Menu_S::hideAcceptedDialogs() {
    // The YES handlers store the 1 tested here and do not hide anything themselves, so an accepted
    // dialog and its button go away when this method runs.
    if (prefs().getInt(keys::kRpDialogue) == 1) {
        setActive(rpBtn, false);
        setActive(rpDialogue, false);
    }
    if (prefs().getInt(keys::kRaDialogue) == 1) {
        setActive(raBtn, false);
        setActive(raDialogue, false);
    }
}

void Menu_S::OnclickMenuItem(int Value) {
    MenuItemCounter = Value;
    playButtonSound();
    switch (Value) {
    case 0:
        if (GoogleAdMobController* ads = adController())
            if (ads->bannerViewRec) ads->bannerViewRec->hide();
        break;
    case 3:
        if (GoogleAdMobController* ads = adController()) {
            ads->ShowInterstitialAd_GoogleAdPriority();
            ads->ShowRecBanner();
        }
        break;
    case 4:
        engine::Log::info("loadingggggggggggggggggggggg");
        // Index 4 is the loading panel, so a button value of 4 is moved on to panel 5, and 5 to
        // panel 6.
        MenuItemCounter = 5;
        break;
    case 5:
        MenuItemCounter = 6;
        break;
    default:
        break;
    }
}

void Menu_S::OnclickQuitApplication() {
    world().requestQuit();
}

void Menu_S::setSoundFaces(bool soundOn) {
    // The capitalised SoundOn is the object, the lower-case soundOn the flag.
    setActive(SoundOn, soundOn);
    setActive(SoundOff, !soundOn);
}

void Menu_S::setMusicFaces(bool musicIsOn) {
    setActive(musicOn, musicIsOn);
    setActive(musicOff, !musicIsOn);
}

void Menu_S::OnclickSoundOFF() {
    if (GameSound) GameSound->setVolume(0.0f);
    setSoundFaces(false);
}

void Menu_S::OnclickSoundON() {
    if (GameSound) GameSound->setVolume(1.0f);
    setSoundFaces(true);
}

void Menu_S::OnclickMusicOFF() {
    if (GameMusic) GameMusic->setVolume(0.0f);
    setMusicFaces(false);
}

void Menu_S::OnclickMusicON() {
    if (GameMusic) GameMusic->setVolume(kMusicOnVolume);
    setMusicFaces(true);
}

void Menu_S::setCaptionsFaces(bool captionsAreOn) {
    setActive(captionsOn, captionsAreOn);
    setActive(captionsOff, !captionsAreOn);
}

void Menu_S::OnclickCaptions() {
    // The new state is worked out from the stored one, not from the face on show, so the two agree
    // again after each tap.
    const bool on = !Captions::switchedOn(prefs());
    Captions::setSwitchedOn(prefs(), on);
    setCaptionsFaces(on);
}

void Menu_S::Onclick_RA_Dialogue_YES() {
    playButtonSound();
    MenuItemCounter = 0;
    prefs().setInt(keys::kRaDialogue, 1);
}

void Menu_S::Onclick_RP_Dialogue_YES() {
    playButtonSound();
    MenuItemCounter = 0;
    prefs().setInt(keys::kRpDialogue, 1);
}

// A playDir of 1 opens the list and any other value closes it. Both ways use the same clip, played
// forwards or backwards.
void Menu_S::LanguageList(int playDir) {
    engine::AnimationState* shutter = lang_List ? lang_List->state(kLanguageClip) : nullptr;
    if (playDir == 1) {
        if (shutter) shutter->setSpeed(1.0f);
        startRoutine(OnOff_png(0.0f, 1));
    } else {
        startRoutine(OnOff_png(kLanguageHideDelaySeconds, 0));
        if (shutter) {
            shutter->setSpeed(-1.0f);
            // Backward play has to begin at the clip's end: from time 0 there would be nothing
            // left to run through. The entries go after 0.57 s, about 0.013 s before the clip is
            // back at its start.
            shutter->setTime(kLanguageClipLength);
        }
        startRoutine(SendMessage(kMsgLanguageClosed));
    }
    if (shutter) lang_List->play(kLanguageClip);
}

engine::Routine Menu_S::OnOff_png(float delaySeconds, int show) {
    co_await engine::wait(delaySeconds);
    // Tested after the wait, because the list may have been destroyed in the meantime.
    if (!lang_List) co_return;
    // The entries hang under the list's second child, and up to seven of them are switched.
    // Missing ones are skipped.
    engine::Transform* entries = lang_List->transform().child(1);
    if (!entries) co_return;
    for (std::size_t i = 0; i < std::size_t(kLanguageCount); ++i)
        if (engine::Transform* entry = entries->child(i)) entry->gameObject().setActive(show != 0);
}

engine::Routine Menu_S::SendMessage(int wichMsg) {
    // An index without a message ends the routine quietly, so callers need not check that allMsgs
    // is filled.
    if (wichMsg < 0 || std::size_t(wichMsg) >= allMsgs.size()) co_return;
    engine::Handle<engine::Animation> message = allMsgs[std::size_t(wichMsg)];
    if (!message) co_return;
    // The object is switched on before its clip is played, since an inactive object does not
    // animate.
    message->gameObject().setActive(true);
    message->play(kMessageClip);
    co_await engine::wait(kMessageSeconds);
    co_await engine::wait(0.0f);
    if (message) message->gameObject().setActive(false);
}

} // namespace game
