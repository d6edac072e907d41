/*
 * Answers the key and door prompts. OnclickHitOnGameObjects clears the prompts and passes on to
 * takeKey or tapDoor, which work through two shared counters: swichsCounter says which key comes
 * next, and door_Controller which door the key in hand opens. tapDoor spends that door number in
 * openDoorOfKey and sets it to -1, so a second tap without a new key meets the locked-door panel.
 * Door 1 starts the capture cinematic, door 9 the baby-room scene, and several others end in the
 * objective-clear screen, which holds back the controls until it is closed.
 */
#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "ads/Hints.h"
#include "chapters/GameComplete.h"
#include "enemies/DogAttack.h"
#include "enemies/EnmyRoomSilence.h"
#include "enemies/dogAreaAmb.h"
#include "engine/physics/Collider.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"
#include "interaction/Captions.h"
#include "interaction/Events_Scripts.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "interaction/WayPointerController.h"
#include "menu/Menu_S.h"

namespace game {

using namespace scene_elements;

namespace {

constexpr int kKeyPrompt = 0;
constexpr int kDoorPrompt = 1;

// Panels of Events_Scripts.Discriptions.
constexpr std::size_t kLockedDoorPanel = 2;

// Doors of all_Doors.
constexpr std::size_t kFrontDoor = 0;
constexpr std::size_t kCellDoor = 1;
constexpr std::size_t kCellarStairDoor = 2;
constexpr std::size_t kYardBackGate = 3;
constexpr std::size_t kBackStairsDoor = 10;
constexpr std::size_t kMasterBedroomDoor = 11;
constexpr std::size_t kCellBLockBox = 12;
constexpr std::size_t kBabyRoomDoor = 13;

// Devices of all_ObjDevics.
constexpr std::size_t kFrontDoorChain = 0;
constexpr std::size_t kChaseCam = 1;
constexpr std::size_t kKeyRack = 5;
constexpr std::size_t kHiddenKey = 7;
constexpr std::size_t kBabyCam = 10;

// Music sources of allMusicSources.
constexpr std::size_t kBackgroundMusic = 1;
constexpr std::size_t kCinematicMusic = 2;

// Hint targets that lose their point once the cellar stair door is open.
constexpr std::size_t kCellarHintTargets[] = {7, 11, 15};

// Values of swichsCounter. The key taken at step 2, for example, sets both counters to 3, so it
// opens door 3.
constexpr int kStepBeforeGoldKeyDoor = 7;
constexpr int kStepToJailDoor = 8;
// Set by armGoldenKey; taking keys one after another does not lead here, as step 8 goes back to 6.
constexpr int kStepToBabyDoor = 9;
constexpr int kLastPlainStep = 6;
constexpr int kStepsWithHintAfterDoor = 4;
constexpr int kGoldKeyHint = 13;
constexpr float kTriesBeforeFirstCapture = 4.0f;
constexpr float kTwoTriesLeft = 2.0f;
constexpr float kOneTryLeft = 1.0f;
constexpr int kHunterRangeNearBaby = 2;
constexpr int kBabySeenArming = 2;
constexpr float kLerpCamDelaySeconds = 2.0f;
constexpr float kLockedPanelSeconds = 3.0f;
constexpr float kBabyCamDelaySeconds = 3.0f;
constexpr float kObjectiveClearDelaySeconds = 2.0f;

const engine::Tag kHittable("Others2Hit");

void hideHintButton(Hints* hints, bool hidden = true) {
    if (hints) setActive(hints->hintBtn.get(), !hidden);
}

void showHintButton(Hints* hints) {
    hideHintButton(hints, false);
}

void tagFirst(const std::vector<engine::Handle<engine::GameObject>>& objects, engine::Tag tag) {
    if (engine::GameObject* first = element(objects, 0)) first->setTag(tag);
}

} // namespace

void RayCastingObjects::OnclickHitOnGameObjects(int gui_value) {
    discSwicher = 0;
    playOnEffects(*this, clickSound);
    if (auto* events = scenes().find<Events_Scripts>()) {
        events->OnClick_DiscPopIN();
        events->OnClick_DiscPopOut();
    }
    // Hidden first, because tapDoor and takeKey may show it again for the step they are at.
    hideHintButton(scenes().find<Hints>());
    setActive(handgui.get(), false);
    setActive(doorgui.get(), false);
    if (gui_value == kDoorPrompt)
        tapDoor();
    else if (gui_value == kKeyPrompt)
        takeKey();
}

void RayCastingObjects::takeKey() {
    WayPointerController::PointerControler = 0;
    if (auto* pointer = scenes().find<WayPointerController>())
        if (pointer->meter) setActive(&pointer->meter->gameObject(), false);
    auto* hints = scenes().find<Hints>();
    if (hints) setActive(hints->hintParticleEffct.get(), false);
    engine::GameObject* key = hit.gameObject.get();
    // The pointer and the hint effect are already off by now; without a key in view the counters
    // stay as they are.
    if (!key) return;
    holdKey(*key);
    const int step = swichsCounter;
    if (step >= 0 && step <= kLastPlainStep) {
        swichsCounter = door_Controller = step + 1;
    } else if (step == kStepBeforeGoldKeyDoor) {
        // Leaves a note for tapDoor, which sets Hints::additer to 13 in chapter 2 and clears the
        // flag.
        hintingGoldKeyContr = 1;
        swichsCounter = door_Controller = kStepToJailDoor;
    } else if (step == kStepToJailDoor) {
        // This key sets no door number: it makes the jail door hittable, and OnClickHittingOthers
        // counts the hits that break it. The step goes back to 6, so the key after it opens door
        // 7.
        freeWayToJailDoor();
        swichsCounter = kLastPlainStep;
    } else if (step == kStepToBabyDoor) {
        ++discHandler;
        discSwicher = 1;
        showHintButton(hints);
        dogAreaAmb::babyCryConter = 1;
        dogAreaAmb::reduceActDist4dog = 0;
        DogAttack::ActivationDistance = kHunterRangeNearBaby;
        door_Controller = kStepToBabyDoor;
    }
}

// The key rides in front of the camera and no longer stops the look ray, whatever the shape of its
// colliders: one left on would hold the ray at the key in hand for good.
void RayCastingObjects::holdKey(engine::GameObject& key) {
    // Kept so that destroyCarriedKey, or the breaking hit on the jail door, can destroy it later.
    goInfoKey1 = key;
    // Parented before it is placed, so the pose given below is the final one whatever setParent
    // does to the old pose.
    if (maiCam) key.transform().setParent(maiCam.get());
    if (replacer) {
        key.transform().setPosition(replacer->transform().position());
        key.transform().setRotation(replacer->transform().rotation());
    }
    for (engine::Collider* collider : key.getComponents<engine::Collider>())
        collider->setEnabled(false);
}

// Which object stands for chapter 2's jail door depends on how many captures have replaced it.
void RayCastingObjects::freeWayToJailDoor() {
    if (engine::GameObject* lockBox = element(all_Doors, kCellBLockBox)) lockBox->setTag(engine::Tag());
    auto* hunter = scenes().find<DogAttack>();
    auto* room = scenes().find<EnmyRoomSilence>();
    const float tries = DogAttack::tryLeftCounter;
    // With 2 tries the first object of replaceFindObjsChap2_2 stands in for jail2Door, with 1 the
    // first of replaceFindObjsChap2_3, and the door it replaces is hidden. With any other count
    // jail2Door itself is used. countJailDoorHit picks the door to free by the same counts, so the
    // two must change together.
    if (tries == kTwoTriesLeft) {
        if (room) setActive(room->jail2Door.get(), false);
        if (hunter) tagFirst(hunter->replaceFindObjsChap2_2, kHittable);
    } else if (tries == kOneTryLeft) {
        if (hunter) {
            setActive(element(hunter->replaceFindObjsChap2_2, 0), false);
            tagFirst(hunter->replaceFindObjsChap2_3, kHittable);
        }
    } else if (room && room->jail2Door) {
        room->jail2Door->setTag(kHittable);
    }
}

void RayCastingObjects::tapDoor() {
    discSwicher = 1;
    auto* hints = scenes().find<Hints>();
    // Chapter 2 shows the hint button at steps 6 to 8, and any chapter does up to step 4, so step
    // 5 shows none.
    if (Menu_S::level_Selectr == 2 && swichsCounter >= kLastPlainStep && swichsCounter <= kStepToJailDoor) {
        if (hintingGoldKeyContr == 1) Hints::additer = kGoldKeyHint;
        hintingGoldKeyContr = 0;
        showHintButton(hints);
    }
    if (swichsCounter <= kStepsWithHintAfterDoor) showHintButton(hints);
    const int door = door_Controller;
    // Doors 1 and 9 go into a cinematic and -1 is a locked door, so these get no sound or caption
    // here.
    if (door >= 2 && door <= 8) {
        playOnEffects(*this, doorOpSound);
        Captions::show(scenes(), "caption.door");
    }
    // Doors 4 and 7 are left out: 7 destroys its key in its own case, while 4 hides kHiddenKey
    // there. A locked door takes no key away.
    if (door == 1 || door == 2 || door == 3 || door == 5 || door == 6 || door > 7) destroyCarriedKey();
    openDoorOfKey(door);
    // Spent in every case, so the next door needs a new key.
    door_Controller = -1;
}

void RayCastingObjects::destroyCarriedKey() {
    if (engine::GameObject* key = goInfoKey1.get()) scenes().destroy(*key);
}

void RayCastingObjects::openDoorOfKey(int door) {
    auto* events = scenes().find<Events_Scripts>();
    // The key rack is touched only at the full 4 tries, before a capture has lowered them.
    const bool firstTry = DogAttack::tryLeftCounter == kTriesBeforeFirstCapture;
    switch (door) {
    case 1:
        ++discHandler;
        openFrontDoor();
        break;
    case 2:
        ++discHandler;
        if (firstTry) setActive(element(all_ObjDevics, kKeyRack), true);
        // Doors 2 and 3 are the same cell door: half open with the first key, opened by openDoor
        // with the next.
        playClip(element(all_Doors, kCellDoor), "Open half Jdoor");
        break;
    case 3:
        ++discHandler;
        if (firstTry) setActive(element(all_ObjDevics, kKeyRack), false);
        openDoor(element(all_Doors, kCellDoor));
        startRoutine(CallObjectiveClearScreen());
        break;
    case 4:
        ++discHandler;
        if (auto* hints = scenes().find<Hints>())
            for (std::size_t target : kCellarHintTargets)
                setActive(element(hints->hintObjects, target), false);
        // The key found in the breakables arrives here: revealChapter1Finds sets step 3 and
        // takeKey makes it door 4.
        setActive(element(all_ObjDevics, kHiddenKey), false);
        openDoor(element(all_Doors, kCellarStairDoor));
        startRoutine(CallObjectiveClearScreen());
        break;
    case 5:
        ++discHandler;
        openDoor(element(all_Doors, kYardBackGate));
        startRoutine(CallObjectiveClearScreen());
        break;
    case 6:
        ++discHandler;
        openDoor(element(all_Doors, kYardBackGate));
        break;
    case 7:
        ++discHandler;
        destroyCarriedKey();
        openDoor(element(all_Doors, kBackStairsDoor));
        startRoutine(CallObjectiveClearScreen());
        break;
    case 8:
        ++discHandler;
        destroyCarriedKey();
        openDoor(element(all_Doors, kMasterBedroomDoor));
        prefs().setInt(keys::kLevel2Task3Completed, prefs().getInt(keys::kLevel2Task3Completed) + 1);
        startRoutine(CallObjectiveClearScreen());
        break;
    case 9:
        ++discHandler;
        openBabyRoomDoor(events);
        break;
    default:
        // Reached with -1 after a spent key, and with any other number that has no case.
        // CloseThings takes the panel away after 3 seconds.
        if (events) setActive(element(events->Discriptions, kLockedDoorPanel), true);
        invoke(&RayCastingObjects::CloseThings, kLockedPanelSeconds);
        break;
    }
}

// The first door opens on the chase cinematic: the capture sequence runs from here on scheduled calls.
void RayCastingObjects::openFrontDoor() {
    if (engine::GameObject* chain = element(all_ObjDevics, kFrontDoorChain)) scenes().destroy(*chain);
    openDoor(element(all_Doors, kFrontDoor));
    // The controls, discOuter, the main camera and the background music stay off until FadeingOut
    // brings them back, and the hands until wakeInChapter1Jail; anything more switched off here
    // needs its counterpart there.
    Gui_OFF();
    if (auto* events = scenes().find<Events_Scripts>()) setActive(events->discOuter.get(), false);
    setActive(handsNew.get(), false);
    if (maiCam) switchCamera(&maiCam->gameObject(), false);
    switchCamera(element(all_ObjDevics, kChaseCam), true);
    switchSource(*this, kBackgroundMusic, false);
    switchSource(*this, kCinematicMusic, true);
    invoke(&RayCastingObjects::SwitchigLerpCam, kLerpCamDelaySeconds);
}

void RayCastingObjects::openBabyRoomDoor(Events_Scripts* events) {
    Events_Scripts::heIsCmngCntr = 1;
    destroyCarriedKey();
    if (auto* hints = scenes().find<Hints>()) setActive(hints->hintParticleEffct.get(), false);
    if (events) setActive(events->discOuter.get(), false);
    BabySeenActions();
    dogAreaAmb::exitActiveDisCntrlr = 0;
    openDoor(element(all_Doors, kBabyRoomDoor));
}

engine::Routine RayCastingObjects::CallObjectiveClearScreen() {
    setActive(zDog.get(), false);
    if (GamePlay* play = gmply.get()) {
        // Only the first two joystick parts and PlayScreen go here; Gui_ON, called on closing,
        // switches on every part and so covers them.
        switchImage(element(play->JoyStick, 0), false);
        switchImage(element(play->JoyStick, 1), false);
        setActive(play->PlayScreen.get(), false);
    }
    co_await engine::WaitForSeconds(kObjectiveClearDelaySeconds);
    // gmply is asked again after the wait, since the object may be gone two seconds later.
    if (GamePlay* play = gmply.get()) setActive(play->objectveClear.get(), true);
    if (auto* ads = scenes().find<GoogleAdMobController>()) ads->ShowInterstitialAd_GoogleAdPriority();
}

// The screen's close button: the dog hidden when the screen came up comes back with the controls.
void RayCastingObjects::OnclickObjectiveClearClose() {
    if (GamePlay* play = gmply.get()) setActive(play->objectveClear.get(), false);
    setActive(zDog.get(), true);
    Gui_ON();
}

void RayCastingObjects::BabySeenActions() {
    if (maiCam) switchCamera(&maiCam->gameObject(), false);
    switchCamera(element(all_ObjDevics, kBabyCam), true);
    Gui_OFF();
    switchSource(*this, kCinematicMusic, true);
    // babyLerpCamContr is raised only 3 seconds later, when the baby camera has long been on.
    invoke(&RayCastingObjects::InvokingBabyCam, kBabyCamDelaySeconds);
    GameComplete::finalDist = kBabySeenArming;
}

void RayCastingObjects::InvokingBabyCam() {
    babyLerpCamContr = 1;
}

} // namespace game
