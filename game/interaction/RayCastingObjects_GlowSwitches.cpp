/*
 * Turns presses on the glow switches into opened doors. OnclickGlowBtns is the entry: it counts
 * the press, paints the switch under the look ray and, at the third press, has openGlowDoor finish
 * whatever Levels::doorOpnrCntr names: chapter 2's first task, its second, or else chapter 1's
 * door. In chapter 2 a press can also light indicators, in a row chosen by the tries left. The
 * counters are static and shared with the enemy, hint and key code, so the order in which they
 * change matters.
 */
#include "ProgressKeys.h"
#include "ads/Hints.h"
#include "enemies/DogAttack.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/world/SceneManager.h"
#include "interaction/Captions.h"
#include "interaction/GlowPaint.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "interaction/WayPointerController.h"
#include "menu/Levels.h"
#include "menu/Menu_S.h"

#include <string_view>

namespace game {
namespace {

using namespace scene_elements;

constexpr std::size_t kChapter1GlowDoor = 5;
constexpr std::size_t kTask1LeftDoor = 7;
constexpr std::size_t kTask1RightDoor = 8;
constexpr std::size_t kTask2Door = 9;
constexpr int kPressesToOpen = 3;
constexpr int kDogLockerPresses = 3;
constexpr int kTask1 = 1;
constexpr int kTask2 = 2;
constexpr float kAllTries = 4.0f;
// After the last objective of chapter 2's second task the objective panel goes back to this one.
constexpr int kObjectiveAfterLast = 20;
constexpr int kObjectiveWrapsTo = 9;
constexpr glm::vec3 kLitGreen{0.0f, 200.0f, 0.0f};
constexpr std::string_view kDogSwitchName = "Glow Switch Dog";

bool isChapter2() {
    return Menu_S::level_Selectr == 2;
}

Hints* hintsOf(const RayCastingObjects& hub) {
    return hub.scenes().find<Hints>();
}

void stopWayPointer(const RayCastingObjects& hub) {
    WayPointerController::PointerControler = 0;
    if (auto* pointer = hub.scenes().find<WayPointerController>())
        if (pointer->meter) pointer->meter->gameObject().setActive(false);
}

void showHintButton(const RayCastingObjects& hub) {
    if (Hints* hints = hintsOf(hub)) setActive(hints->hintBtn.get(), true);
}

// Chapter 2 keeps one row of indicators per try; with every try left (or none) no row is lit.
std::vector<engine::Handle<engine::GameObject>>* indicatorSetForTries(RayCastingObjects& hub) {
    const float tries = DogAttack::tryLeftCounter;
    // Exact comparison works because the count is set to 4 and drops by whole ones, which a float
    // stores exactly.
    if (tries == 3.0f) return &hub.glowSwichTry1;
    if (tries == 2.0f) return &hub.glowSwichTry2;
    if (tries == 1.0f) return &hub.glowSwichTry3;
    return nullptr;
}

void lightIndicators(RayCastingObjects& hub) {
    if (auto* indicators = indicatorSetForTries(hub)) {
        // Tests the flag as the previous press left it: with 0 a press lights element 1 alone, and
        // the next one finds 1 here and lights element 2 as well. Setting the flag earlier would
        // light both at once.
        if (RayCastingObjects::swichOnOffCntr == 1) setActive(element(*indicators, 2), true);
        if (element(*indicators, 0)) setActive(element(*indicators, 1), true);
        RayCastingObjects::swichOnOffCntr = 1;
    }
    // Runs whether or not a row was lit, so hint and objective move on with every press while this
    // is 0.
    if (RayCastingObjects::globalHintControler == 0) {
        stopWayPointer(hub);
        ++Hints::additer;
        ++RayCastingObjects::discHandler;
        showHintButton(hub);
    }
}

// After a chapter 2 capture the hint button stays off; the try's own find is shown instead.
void showFindForTry(const RayCastingObjects& hub) {
    if (RayCastingObjects::globalHintControler == 1) {
        showHintButton(hub);
        ++Hints::additer;
        return;
    }
    auto* hunter = hub.scenes().find<DogAttack>();
    if (!hunter) return;
    const float tries = DogAttack::tryLeftCounter;
    // Element 0 of the second and third lists is the jail door's replacement, so their finds sit
    // further on.
    if (tries == 3.0f)
        setActive(element(hunter->replaceFindObjsChap2_1, 0), true);
    else if (tries == 2.0f)
        setActive(element(hunter->replaceFindObjsChap2_2, 2), true);
    else if (tries == 1.0f)
        setActive(element(hunter->replaceFindObjsChap2_3, 3), true);
}

void finishTask1(RayCastingObjects& hub) {
    if (engine::GameObject* door = element(hub.all_Doors, kTask2Door)) door->setTag("Untagged");
    // Back to 0 so that three more presses count up to the second door; left at 3, the next press
    // would make 4 and not match.
    RayCastingObjects::dgDrOpCntr = 0;
    Levels::doorOpnrCntr = kTask2;
    DogAttack::tryLeftCounter = kAllTries;
    playClip(element(hub.all_Doors, kTask1LeftDoor), "Open All");
    playClip(element(hub.all_Doors, kTask1RightDoor), "Open All");
    engine::Prefs& prefs = hub.prefs();
    prefs.setInt(keys::kLevel2Task1Completed, prefs.getInt(keys::kLevel2Task1Completed) + 1);
}

void finishTask2(RayCastingObjects& hub) {
    // The count goes up first: 18 becomes 19 and stays, while 19 becomes 20 and is set to 9.
    if (++RayCastingObjects::discHandler == kObjectiveAfterLast)
        RayCastingObjects::discHandler = kObjectiveWrapsTo;
    playClip(element(hub.all_Doors, kTask2Door), "Open All");
}

void openChapter1GlowDoor(RayCastingObjects& hub) {
    ++RayCastingObjects::discHandler;
    playClip(element(hub.all_Doors, kChapter1GlowDoor), "Open All");
    hub.startRoutine(hub.CallObjectiveClearScreen());
}

void openGlowDoor(RayCastingObjects& hub) {
    stopWayPointer(hub);
    // Has to come before the switch: finishTask1 refills the tries to 4, and at 4 no find is
    // shown.
    if (isChapter2()) showFindForTry(hub);
    switch (Levels::doorOpnrCntr) {
    case kTask1:
        finishTask1(hub);
        break;
    case kTask2:
        finishTask2(hub);
        break;
    default:
        openChapter1GlowDoor(hub);
        break;
    }
    playOnEffects(hub, hub.doorOpSound);
    Captions::show(hub.scenes(), "caption.door");
}

void countDogLockerPress(RayCastingObjects& hub) {
    // The press is counted before the tests, so only the one that makes 3 unlocks; later ones
    // return here.
    if (++RayCastingObjects::dogyLokrCnter != kDogLockerPresses || !hub.lockerDogy) return;
    hub.lockerDogy->play("Unlocking");
    const engine::Transform& locker = hub.lockerDogy->gameObject().transform();
    // The locker's children are taken by position, the first shown and the second hidden, so their
    // order in the scene matters.
    if (engine::Transform* unlocked = locker.child(0)) unlocked->gameObject().setActive(true);
    if (engine::Transform* locked = locker.child(1)) locked->gameObject().setActive(false);
}

} // namespace

// The door test does not depend on the look ray: a press counted while the ray hit nothing must still open
// the door at the third press, or the count would pass 3 and the door would never open.
void RayCastingObjects::OnclickGlowBtns() {
    discSwicher = 1;
    if (isChapter2()) lightIndicators(*this);
    if (Hints* hints = hintsOf(*this)) setActive(hints->hintParticleEffct.get(), false);
    playOnEffects(*this, clickSound);
    ++dgDrOpCntr;
    engine::GameObject* pressed = hit.gameObject.get();
    if (pressed && pressed->compareTag("GlowBtns")) paintGlow(*pressed, kLitGreen);
    if (dgDrOpCntr == kPressesToOpen) openGlowDoor(*this);
    if (!pressed) return;
    if (pressed->name() == kDogSwitchName) countDogLockerPress(*this);
    // The tag goes last: the test before paintGlow needs it, and a switch without it is not
    // painted again.
    pressed->setTag("Untagged");
}

} // namespace game
