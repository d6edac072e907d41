#include "ads/GoogleAdMobController.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "menu/Menu_S.h"

namespace game {
namespace {

constexpr float kMessageSeconds = 5.0f;
constexpr float kBetweenMessagesSeconds = 2.0f;
// The menu's panel of chapter buttons.
constexpr int kChaptersMenuItem = 1;

} // namespace

// Runs twice: the first message with a rewarded video, then, after a pause with every panel shut, the
// second message and the way back to the menu. The video sets no pending reward of its own: it grants
// whatever another offer left pending.
void Events_Scripts::Chapter_Completed() {
    if (discCounter == 0) {
        discCounter = 1;
        if (auto* ads = GoogleAdMobController::Instance(scenes())) ads->ShowRewardedAd_GoogleAdPriority();
        showPanel(kChapterCompletePanel);
        invoke(&Events_Scripts::Onclick_Close_Disc, kMessageSeconds);
    } else {
        invoke(&Events_Scripts::ReturningToMenu, kMessageSeconds);
        showPanel(kBackToMenuPanel);
    }
}

void Events_Scripts::Onclick_Close_Disc() {
    hideAllPanels();
    invoke(&Events_Scripts::Chapter_Completed, kBetweenMessagesSeconds);
}

void Events_Scripts::ReturningToMenu() {
    Menu_S::MenuItemCounter = kChaptersMenuItem;
    scenes().loadScene("Menu");
}

} // namespace game
