/*
 * Puts the game back after a capture so that play can go on. ReversGameAtJial first runs the reset
 * shared by all routes, then picks one: the chapter 2 jail, the chapter 1 jail, a reload of
 * "Levels" at once or after a delay, or a restart of chapter 2. The jail routes read
 * tryLeftCounter, already lowered for the capture, to choose which replacement objects appear and
 * how far the hint offset moves. Doors, hints and objectives are shared with other scripts through
 * static counters and through the lists of RayCastingObjects and Hints.
 */
#include "ads/Hints.h"
#include "enemies/DogAttack.h"
#include "enemies/dogAreaAmb.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/SceneManager.h"
#include "interaction/ClickSound.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "interaction/WayPointerController.h"
#include "menu/Levels.h"
#include "menu/Menu_S.h"

#include <array>

namespace game {

using namespace scene_elements;

namespace {

// Sources, devices, doors and panels of the chapter scene, by index.
constexpr std::size_t kPunchAndLaughSound = 4;
constexpr std::size_t kDogAttackSound = 7;
constexpr std::size_t kCaptureSound = 9;
// The same number as the capture sound, but an index into all_ObjDevics.
constexpr std::size_t kCaptureCamera = 9;
constexpr std::size_t kChapter2ObjectivePanel = 15;
constexpr std::size_t kGoldenKeyHint = 21;
constexpr std::array<std::size_t, 2> kDoorsWithoutPrompt{7, 8};
constexpr std::array<std::size_t, 3> kChapter2JailDoors{9, 10, 11};
constexpr std::array<std::size_t, 2> kDoorsOpenedAgain{10, 11};
constexpr int kFirstObjectiveChapter1 = 1;
constexpr int kSecondKeyStep = 1;
constexpr int kFirstObjectiveChapter2 = 8;
// The red the dog's glow switches turn: 255, as the switches have always been given, not 1.
constexpr float kGlowRed = 255.0f;

void hideObjectivePanel(Events_Scripts* events) {
    if (events) setActive(element(events->Discriptions, kChapter2ObjectivePanel), false);
}

} // namespace

// The order of the tests is the priority: a non-zero _2ndChapJailCont wins even when level_Selectr
// is 1, and coughtAfterKeyFond counts only when both jail routes are ruled out. Attack clears
// _2ndChapJailCont, so after it the first route needs the mark to be set again before this delayed
// call runs.
void DogAttack::ReversGameAtJial() {
    putBackAfterCapture();
    if (RayCastingObjects::_2ndChapJailCont != 0)
        chapter2Jail();
    else if (Menu_S::level_Selectr == 1)
        chapter1Jail();
    else if (coughtAfterKeyFond == 1)
        invoke(&DogAttack::CoughtAfterComingMons, kReloadAfterCatchSeconds);
    else if (Events_Scripts::heIsCmngCntr == 1)
        scenes().loadScene("Levels");
    else
        restartChapter2();
}

// What every path starts from: the countdown stopped and ready, the dog back at its post, the hunt's reach
// restored and the tries screen gone.
void DogAttack::putBackAfterCapture() {
    GamePlay::counDownCntroler = 0;
    GamePlay::countDown = kCountdownStart;
    Hints* hints = scenes().find<Hints>();
    if (hints) setActive(hints->hintParticleEffct, false);
    if (Events_Scripts* events = scenes().find<Events_Scripts>()) setActive(events->discOuter, true);
    switchSource(scenes().find<RayCastingObjects>(), kDogAttackSound, false);
    // catchPlayer left the reach at -1; without this line the hunter could chase but not catch.
    attackDist = kAttackDistance;
    if (dog && dogPosition) dog->transform().setPosition(dogPosition->transform().position());
    setActive(tryScreenGui, false);
    if (hints) setActive(hints->hintBtn, true);
}

void DogAttack::chapter2Jail() {
    // Exact comparison works because Attack takes off whole tries. If nothing else changes
    // additer, it goes 15, then 15 + 8 = 23, then 23 + 14 = 37 as the count falls from 3 to 1.
    // With any other count the keys and the offset stay as they are.
    if (tryLeftCounter == 3.0f) {
        Hints::additer = 15;
        swapGoldenKey(0);
    } else if (tryLeftCounter == 2.0f) {
        Hints::additer += 8;
        swapGoldenKey(1);
    } else if (tryLeftCounter == 1.0f) {
        Hints::additer += 14;
        swapGoldenKey(2);
    }
    hideObjectivePanel(scenes().find<Events_Scripts>());
    Hints::hintController = 1;
    dogAreaAmb::reduceActDist4dog = 1;
    ClosingDoor4Chp2();
    ReplacingFindingObjectsChap2();
    auto* lookAt = scenes().find<RayCastingObjects>();
    switchSource(lookAt, kPunchAndLaughSound, false);
    FadeManager::fadeOut = 1;
    // The interface and cameras below belong to lookAt, while the keys, the hint state and the
    // fade above are handled even when it is missing.
    if (!lookAt) return;
    lookAt->Gui_ON();
    // Sound 9 and camera 9 are the ones EnmyRoomSilence switches on for the wake and the punch, so
    // both have to go off as the main camera returns.
    switchSource(lookAt, kCaptureSound, false);
    setComponentEnabled<engine::Camera>(element(lookAt->all_ObjDevics, kCaptureCamera), false);
    if (lookAt->maiCam) setComponentEnabled<engine::Camera>(&lookAt->maiCam->gameObject(), true);
}

// The used copy goes for good; the next one is shown and becomes the golden key's hint target.
void DogAttack::swapGoldenKey(std::size_t used) {
    if (engine::GameObject* spent = element(goldenKeyReplecates, used)) scenes().destroy(*spent);
    // With used at 0, 1 and 2 the next copies are 1, 2 and 3, so three captures need four copies
    // in the list.
    engine::GameObject* next = element(goldenKeyReplecates, used + 1);
    setActive(next, true);
    if (Hints* hints = scenes().find<Hints>())
        if (kGoldenKeyHint < hints->hintObjects.size()) hints->hintObjects[kGoldenKeyHint] = next;
}

void DogAttack::chapter1Jail() {
    auto* lookAt = scenes().find<RayCastingObjects>();
    playClick(scenes());
    RayCastingObjects::isShowingAD = 0;
    if (lookAt) lookAt->FadingIn();
    ReplacingFindingObjects();
    RayCastingObjects::discHandler = kFirstObjectiveChapter1;
    RayCastingObjects::swichsCounter = kSecondKeyStep;
    AllDoorClosing();
    for (const auto& button : dogGlowBtn)
        if (button) button->setTag("GlowBtns");
    // The first capture sets the offset and later ones add to it: 4, then 8, then 12 if nothing
    // else changes it. Starting with a plain assignment drops whatever value was there before.
    if (tryLeftCounter == 3.0f)
        Hints::additer = 4;
    else if (tryLeftCounter == 2.0f || tryLeftCounter == 1.0f)
        Hints::additer += 4;
    Hints::hintController = 1;
    for (const auto& glowSwitch : dgGlowBtns)
        if (auto* renderer = component<engine::MeshRenderer>(glowSwitch))
            if (!renderer->materials().empty()) {
                // Reached only with a non-empty material list. The alpha is copied from the
                // material's main colour, not from its old emission.
                engine::Material& material = renderer->material();
                material.setColor("_EmissionColor", glm::vec4(kGlowRed, 0.0f, 0.0f, material.color().a));
            }
    RayCastingObjects::dgDrOpCntr = 0;
}

// Back to chapter 2's starting point with its cameras and music, the objective pointer off.
void DogAttack::restartChapter2() {
    WayPointerController::PointerControler = 0;
    if (auto* pointer = scenes().find<WayPointerController>())
        if (pointer->meter) pointer->meter->gameObject().setActive(false);
    RayCastingObjects::discHandler = kFirstObjectiveChapter2;
    FadeManager::fadeIn = 1;
    if (RayCastingObjects::makeItFALSE == 0) hideObjectivePanel(scenes().find<Events_Scripts>());
    if (Levels* levels = scenes().find<Levels>()) levels->OnclickL2_GuiOpen();
    playOnModel("walk");
}

// Each remaining count from 3 down to 1 has its own set; any other count shows nothing. Sets shown
// for earlier captures are not hidden here.
void DogAttack::ReplacingFindingObjects() {
    if (tryLeftCounter == 3.0f)
        setAllActive(replaceFindObjs1, true);
    else if (tryLeftCounter == 2.0f)
        setAllActive(replaceFindObjs2, true);
    else if (tryLeftCounter == 1.0f)
        setAllActive(replaceFindObjs3, true);
}

void DogAttack::ReplacingFindingObjectsChap2() {
    if (tryLeftCounter == 3.0f)
        setAllActive(replaceFindObjsChap2_1, true);
    else if (tryLeftCounter == 2.0f)
        setAllActive(replaceFindObjsChap2_2, true);
    else if (tryLeftCounter == 1.0f)
        setAllActive(replaceFindObjsChap2_3, true);
    // Scheduled whatever the count was: the chosen set first comes up whole, and KeyBoxes2False
    // then takes one object out of it.
    invoke(&DogAttack::KeyBoxes2False, kKeyBoxesDelaySeconds);
}

// Touches all three sets without asking which is in use, so it need not read the count again after
// the delay. The object to hide sits at a different place in each set.
void DogAttack::KeyBoxes2False() {
    setActive(element(replaceFindObjsChap2_1, 0), false);
    setActive(element(replaceFindObjsChap2_2, 2), false);
    setActive(element(replaceFindObjsChap2_3, 3), false);
}

// Doors 7 and 8 are re-tagged at every pass, so they end without a prompt wherever they stand in the list.
void DogAttack::AllDoorClosing() {
    auto* lookAt = scenes().find<RayCastingObjects>();
    if (!lookAt) return;
    for (const auto& door : lookAt->all_Doors) {
        if (door) {
            playClip(door.get(), "Close All");
            door->setTag("Door1");
        }
        // This runs after the current door's own tag is set: on pass 7 door 7 becomes "Door1" and
        // then "Untagged" before the next door is handled.
        for (std::size_t index : kDoorsWithoutPrompt)
            if (engine::GameObject* closed = element(lookAt->all_Doors, index)) closed->setTag("Untagged");
    }
}

// Doors 9, 10 and 11 all play the closing clip, but only 10 and 11 are tagged "Door1" afterwards;
// door 9 keeps the tag it had.
void DogAttack::ClosingDoor4Chp2() {
    if (auto* lookAt = scenes().find<RayCastingObjects>())
        for (std::size_t index : kChapter2JailDoors)
            playClip(element(lookAt->all_Doors, index), "Close All");
    TagDoor10and11();
}

void DogAttack::TagDoor10and11() {
    if (auto* lookAt = scenes().find<RayCastingObjects>())
        for (std::size_t index : kDoorsOpenedAgain)
            if (engine::GameObject* door = element(lookAt->all_Doors, index)) door->setTag("Door1");
}

// Loads a whole scene by the name held in GamePlay, so none of the put-back steps above are run.
void DogAttack::RestartComplete() {
    playClick(scenes());
    scenes().loadScene(GamePlay::my_Scene);
}

} // namespace game
