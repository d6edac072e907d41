/*
 * Drives two progress bars and the scene change behind the second. A call raises a static flag,
 * the matching fill method then adds one step per call, and a full bar lowers the flag so that its
 * ending runs once. A chapter button leads through a delay, the loading bar and a second delay to
 * the method that loads the scene, with the chosen number kept in a static meanwhile.
 */
#include "BuildScenes.h"
#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "enemies/PatrolBehavior.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"
#include "menu/Menu_S.h"

namespace game {
namespace {

constexpr float kLoadingDelaySeconds = 3.0f;
constexpr float kSceneLoadDelaySeconds = 2.0f;

} // namespace

void Menu_S::fillConnectingBar() {
    if (cnnctNetBarContr != 1 || !cnnctNetBar) return;
    cnnctNetBar->setFillAmount(cnnctNetBar->fillAmount() + kBarStepPerFrame);
    if (cnnctNetBar->fillAmount() < 1.0f) return;
    cnnctNetBarContr = 0;
    // No panel has index -1, so showCurrentPanel then hides them all.
    MenuItemCounter = -1;
    for (const auto& walker : {child, enemy})
        if (walker)
            if (auto* patrol = walker->getComponent<PatrolBehavior>()) patrol->setEnabled(true);
    if (chasingSondSrce)
        if (auto* chaseSound = chasingSondSrce->getComponent<engine::AudioSource>())
            chaseSound->setEnabled(true);
}

void Menu_S::ConnectingToInternet() {
    cnnctNetBarContr = 1;
}

void Menu_S::refreshChapterButtons() {
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        engine::Button* button = chapters[i].get();
        if (!button) continue;
        // The position in chapters is also the number in the stored key, so an empty slot is
        // skipped without shifting the others.
        bool unlocked = prefs().getInt(keys::chapterUnlock(int(i))) == 1;
        button->setInteractable(unlocked);
        if (unlocked) button->setTransition(engine::ButtonTransition::ColorTint);
    }
}

void Menu_S::Onclickloadscene(int lvl_value) {
    if (GameMusic) GameMusic->setVolume(0.0f);
    playButtonSound();
    level_Selectr = lvl_value;
    MenuItemCounter = kLoadingPanel;
    invoke(&Menu_S::EnabingBrFillerCounter, kLoadingDelaySeconds);
    // The loading goes on whether or not an interstitial comes up.
    if (GoogleAdMobController* ads = adController()) ads->ShowInterstitialAd_GoogleAdPriority();
}

void Menu_S::EnabingBrFillerCounter() {
    barFilerContr = 1;
}

void Menu_S::fillLoadingBar() {
    if (barFilerContr != 1 || !barFiller) return;
    barFiller->setFillAmount(barFiller->fillAmount() + kBarStepPerFrame);
    if (barFiller->fillAmount() != 1.0f) return;
    barFilerContr = 0;
    // A choice of 3 or more goes to Onclick_UodatedLeves, anything lower to OnclickNextScene.
    invoke(level_Selectr >= 3 ? &Menu_S::Onclick_UodatedLeves : &Menu_S::OnclickNextScene,
           kSceneLoadDelaySeconds);
}

void Menu_S::OnclickNextScene() {
    // SkipDemo::Start stores 1 under this key, so the intro is loaded only until it has started
    // once.
    scenes().loadScene(prefs().getInt(keys::kIsDemo) != 0 ? build_scenes::kChapters.index
                                                          : build_scenes::kIntro.index);
}

void Menu_S::Onclick_UodatedLeves() {
    level_Selectr = 2;
    scenes().loadScene(build_scenes::kChapter3.index);
}

} // namespace game
