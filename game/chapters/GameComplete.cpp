/*
 * Ends the chapter once the completion point is armed and the player reaches it, by distance or by
 * entering the volume. GameClear disarms the point, stores the unlock and the coins, silences the
 * level and hands over to Finalizing. From there the closing panels run on scheduled calls, with
 * DiscriptionSwitchTo and DiscriptionSwitchFrom calling each other in turn and the shared counter
 * telling them which panel is due. Loading the menu is what stops them.
 */
#include "chapters/GameComplete.h"

#include "Coins.h"
#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

using namespace scene_elements;

// Chapters count from zero here, so 2 is the third button.
constexpr int kUnlockedChapter = 2;
// allMusicSources 0 to 10: every music and effect source of the level.
constexpr std::size_t kLevelSources = 11;
constexpr float kFirstPanelSeconds = 5.0f;
constexpr float kSwitchSeconds = 3.0f;
constexpr float kLastPanelSeconds = 6.0f;

// Static members are registered with classField and per-object ones with field.
const engine::ClassTable<GameComplete> gameCompleteTable("GameComplete", [](auto& t) {
    t.classField("counter", &GameComplete::counter);
    t.classField("finalDist", &GameComplete::finalDist);
    t.field("finalPlayer", &GameComplete::finalPlayer);
    t.field("gameCompCube", &GameComplete::gameCompCube);
    t.method("Finalizing", &GameComplete::Finalizing);
    t.method("GameClear", &GameComplete::GameClear);
    t.method("DiscriptionSwitchTo", &GameComplete::DiscriptionSwitchTo);
    t.method("DiscriptionSwitchFrom", &GameComplete::DiscriptionSwitchFrom);
    t.method("Finished", &GameComplete::Finished);
});

} // namespace

// Both values are static and outlive the scene. A counter left at 2 by an earlier clear would skip
// the last two panels and never schedule Finished.
void GameComplete::Start() {
    finalDist = kDisarmed;
    counter = 0;
}

void GameComplete::Update() {
    if (!armed() || !finalPlayer || !gameCompCube) return;
    // Inclusive: with the point armed at 2, a player exactly 2 units away clears the chapter.
    if (glm::distance(finalPlayer->position(), gameCompCube->position()) <= float(finalDist)) GameClear();
}

// The volume counts only once the last door step has armed the point, and clearing disarms it: an early
// walk to the car finishes nothing, and a second entry pays nothing more.
void GameComplete::OnTriggerEnter(engine::Collider& other) {
    static const engine::Tag kPlayer{"Player"};
    if (armed() && other.gameObject().compareTag(kPlayer)) GameClear();
}

void GameComplete::GameClear() {
    // Comes first because Update and the volume both test armed(), and either could otherwise
    // clear and pay a second time.
    finalDist = kDisarmed;
    if (auto* ads = GoogleAdMobController::Instance(scenes())) ads->ShowInterstitialAd_GoogleAdPriority();
    prefs().setInt(keys::chapterUnlock(kUnlockedChapter), 1);
    coins::add(prefs(), kChapterCoins);
    if (auto* events = scenes().find<Events_Scripts>()) setActive(events->discOuter, false);
    if (auto* hub = scenes().find<RayCastingObjects>()) {
        for (std::size_t source = 0; source < kLevelSources; ++source)
            switchSource(*hub, source, false);
        hub->Gui_OFF();
    }
    // Stands outside the lookups above, so the closing sequence starts even in a scene without a
    // hub or events object.
    Finalizing();
}

void GameComplete::Finalizing() {
    FadeManager::fadeIn = 1;
    showPanel(kGotOutPanel);
    invoke(&GameComplete::DiscriptionSwitchTo, kFirstPanelSeconds);
}

// The panels alternate with blank pauses every few seconds until the menu loads; only Finished ends it.
void GameComplete::DiscriptionSwitchTo() {
    hideAllPanels();
    invoke(&GameComplete::DiscriptionSwitchFrom, kSwitchSeconds);
    // Counted from GameClear, this method runs at seconds 5, 11 and 17, and DiscriptionSwitchFrom
    // at 8 and 14. The counter is 0 at 5 and 1 at 11, so the next-chapter panel appears at 11, is
    // hidden at 14, and Finished falls due at 17.
    if (counter == 1) {
        showPanel(kNextChapterPanel);
        invoke(&GameComplete::Finished, kLastPanelSeconds);
    }
}

void GameComplete::DiscriptionSwitchFrom() {
    hideAllPanels();
    if (counter == 0) showPanel(kChapterCompletePanel);
    invoke(&GameComplete::DiscriptionSwitchTo, kSwitchSeconds);
    // Raised after the test above, so the chapter-complete panel shows on the first pass only,
    // from second 8 to 11.
    ++counter;
}

void GameComplete::Finished() {
    scenes().loadScene("Menu");
}

void GameComplete::showPanel(int index) {
    if (auto* events = scenes().find<Events_Scripts>())
        setActive(events->Discriptions, std::size_t(index), true);
}

void GameComplete::hideAllPanels() {
    if (auto* events = scenes().find<Events_Scripts>()) events->Onclick_Close_All_Events();
}

} // namespace game
