/*
 * Starts the menu, drives it frame by frame and registers its members under the names used to look
 * them up. Start puts the counters and the time scale back to known values, fills the preference
 * store on the first run and schedules the connecting step; Update then runs a fixed list of
 * steps. Several counters are class-wide, so they carry values between scenes and other classes
 * can read them.
 */
#include "menu/Menu_S.h"

#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"
#include "interaction/Captions.h"

namespace game {
namespace {

constexpr float kConnectingDelaySeconds = 3.0f;

} // namespace

void Menu_S::Awake() {
    LanguageList(0);
}

void Menu_S::Start() {
    time().setTimeScale(1.0f);
    menutarch = 1;
    invoke(&Menu_S::ConnectingToInternet, kConnectingDelaySeconds);
    // Comes before the torch, selection and caption calls, so that whatever they read from the
    // store already has its first-run value.
    initialiseFirstRun();
    UnlockTorch();
    lerpConter = 0;
    barFilerContr = 0;
    time().setTimeScale(1.0f);
    // Class-wide, like menutarch and barFilerContr above: without these assignments a second visit
    // to the menu would begin with the values the last one left.
    MenuItemCounter = kConnectingPanel;
    CheckIfSelected();
    // Stands outside the first-run guard, so the selection is made with 2 at every start of the
    // menu.
    Onclick_EnemySelection(2);
    setCaptionsFaces(Captions::switchedOn(prefs()));
}

// No step is conditional here, so a step that should sometimes do nothing has to test for that
// itself. The order matters where steps share state: a later step sees an earlier one's changes in
// the same frame.
void Menu_S::Update() {
    showCoins();
    fillConnectingBar();
    fillLoadingBar();
    lookAtWalker();
    showCurrentPanel();
    hideAcceptedDialogs();
    refreshChapterButtons();
    moveTorchCamera();
}

void Menu_S::initialiseFirstRun() {
    engine::Prefs& store = prefs();
    // Any non-zero value means the defaults were written before; without this return each visit
    // would put every torch back to 1.0. A default added below does not reach a store that already
    // carries the flag, so it needs a key and check of its own.
    if (store.getInt(keys::kInitialization) != 0) return;
    store.setInt(keys::kInitialization, 1);
    store.setInt(keys::kIsDemo, 0);
    // Chapter keys count from 0, and only the first is written here; the others stay as the store
    // has them.
    store.setInt(keys::chapterUnlock(0), 1);
    // One key per torch, from 0 to kTorchCount - 1. The same constant is given for trchStyPnts and
    // trchLookPnts in the table below, so a change to it affects the scene's arrays as well.
    for (int torch = 0; torch < kTorchCount; ++torch)
        store.setFloat(keys::lightLife(torch), 1.0f);
}

void Menu_S::setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// Searches the scene on each call and may return null when it holds no controller, so callers must
// test the result.
GoogleAdMobController* Menu_S::adController() const {
    return scenes().find<GoogleAdMobController>();
}

void Menu_S::playButtonSound() {
    // Both the source and the clip must be set; with either one empty the button is silent.
    if (GameSound && ButtonSound) GameSound->playOneShot(ButtonSound, 1.0f);
}

// The quoted names are what a lookup such as ClassLink's compares, so renaming a member in C++ is
// harmless while changing its string breaks whoever asks for it, with no compile error.
static const engine::ClassTable<Menu_S> menuTable("Menu_S", [](auto& t) {
    t.field("MenuItems", &Menu_S::MenuItems).needs(8);
    t.field("SoundOn", &Menu_S::SoundOn);
    t.field("SoundOff", &Menu_S::SoundOff);
    t.field("musicOn", &Menu_S::musicOn);
    t.field("musicOff", &Menu_S::musicOff);
    t.field("captionsOn", &Menu_S::captionsOn);
    t.field("captionsOff", &Menu_S::captionsOff);
    t.field("rpDialogue", &Menu_S::rpDialogue);
    t.field("raDialogue", &Menu_S::raDialogue);
    t.field("child", &Menu_S::child);
    t.field("enemy", &Menu_S::enemy);
    t.field("rpBtn", &Menu_S::rpBtn);
    t.field("raBtn", &Menu_S::raBtn);
    t.field("chasingSondSrce", &Menu_S::chasingSondSrce);
    t.field("skipBtnAtMenu", &Menu_S::skipBtnAtMenu);
    t.classField("MenuItemCounter", &Menu_S::MenuItemCounter);
    // Carries the chosen chapter into the chapter scene, counted from 1: with 2, Levels::Start
    // shows lvls[1], hides the other levels and runs the chapter 2 set-up.
    t.classField("level_Selectr", &Menu_S::level_Selectr);
    t.classField("barFilerContr", &Menu_S::barFilerContr);
    t.classField("cnnctNetBarContr", &Menu_S::cnnctNetBarContr);
    t.field("GameSound", &Menu_S::GameSound);
    t.field("GameMusic", &Menu_S::GameMusic);
    t.field("chapters", &Menu_S::chapters).needs(3);
    t.field("trchStyPnts", &Menu_S::trchStyPnts).needs(Menu_S::kTorchCount);
    t.field("trchLookPnts", &Menu_S::trchLookPnts).needs(Menu_S::kTorchCount);
    t.field("barFiller", &Menu_S::barFiller);
    t.field("cnnctNetBar", &Menu_S::cnnctNetBar);
    t.field("mainCam", &Menu_S::mainCam);
    t.field("walkerToLook", &Menu_S::walkerToLook);
    t.field("lock_", &Menu_S::lock_);
    t.field("pricing", &Menu_S::pricing);
    t.field("unlockTorchBtn", &Menu_S::unlockTorchBtn);
    t.field("cnfrmUnlockBtn", &Menu_S::cnfrmUnlockBtn);
    t.field("torchCam", &Menu_S::torchCam);
    t.field("ButtonSound", &Menu_S::ButtonSound);
    t.field("lang_List", &Menu_S::lang_List);
    t.field("allMsgs", &Menu_S::allMsgs).needs(5);
    t.field("coins", &Menu_S::coins);
    t.field("pricingTxt", &Menu_S::pricingTxt);
    t.field("lerpConter", &Menu_S::lerpConter);
    t.classField("menutarch", &Menu_S::menutarch);

    // ClassLink::call passes no arguments, so it can run only the methods below that have a form
    // without any; for the others it does nothing.
    t.method("OnclickMenuItem", &Menu_S::OnclickMenuItem);
    t.method("OnclickQuitApplication", &Menu_S::OnclickQuitApplication);
    t.method("OnclickSoundOFF", &Menu_S::OnclickSoundOFF);
    t.method("OnclickSoundON", &Menu_S::OnclickSoundON);
    t.method("OnclickMusicOFF", &Menu_S::OnclickMusicOFF);
    t.method("OnclickMusicON", &Menu_S::OnclickMusicON);
    t.method("OnclickCaptions", &Menu_S::OnclickCaptions);
    t.method("Onclickloadscene", &Menu_S::Onclickloadscene);
    t.method("OnclickNextScene", &Menu_S::OnclickNextScene);
    // The spelling is part of the registered name, so a caller has to use it exactly as it stands.
    t.method("Onclick_UodatedLeves", &Menu_S::Onclick_UodatedLeves);
    t.method("Onclick_RA_Dialogue_YES", &Menu_S::Onclick_RA_Dialogue_YES);
    t.method("Onclick_RP_Dialogue_YES", &Menu_S::Onclick_RP_Dialogue_YES);
    t.method("EnabingBrFillerCounter", &Menu_S::EnabingBrFillerCounter);
    t.method("ConnectingToInternet", &Menu_S::ConnectingToInternet);
    t.method("LanguageList", &Menu_S::LanguageList);
    t.method("NextTorch", &Menu_S::NextTorch);
    t.method("PreviousTorch", &Menu_S::PreviousTorch);
    t.method("UnlockTorch", &Menu_S::UnlockTorch);
    t.method("SetUnlockTorch", &Menu_S::SetUnlockTorch);
    t.method("LightSelection", &Menu_S::LightSelection);
    t.method("CheckIfSelected", &Menu_S::CheckIfSelected);
    t.method("WatchVideoToGetCoins", &Menu_S::WatchVideoToGetCoins);
    t.method("Onclick_EnemySelection", &Menu_S::Onclick_EnemySelection);
});

} // namespace game
