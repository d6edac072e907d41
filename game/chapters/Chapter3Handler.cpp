/*
 * Runs a chapter as a chain of numbered stages held in static counters. PickUp_Objects puts an
 * object in the player's hand and arms what comes next, DROP_Objects uses it and starts the fade,
 * and ObjectiveClear and Resume hand play back. nxtObjCnter picks the branch at each step, while
 * Update turns discounterc3 and paritclConter into the visible description and highlight every
 * frame. Start must run first, since it resets the chain and finds the scripts that the other
 * methods go through.
 */
#include "chapters/Chapter3Handler.h"

#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "ads/Hints.h"
#include "enemies/DogAttack.h"
#include "enemies/EnmyRoomSilence.h"
#include "enemies/dogAreaAmb.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"
#include "interaction/DiscPopInOut.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "interaction/WayPointerController.h"

namespace game {

namespace {

// Runs after the play screen's own start, which hides the controls this script gives back.
constexpr int kAfterThePlayScreen = 1;

constexpr std::size_t kSecondVariant = 2;
// The figures and cameras of each enemy variant, 1 to 3, after an unused element 0.
constexpr std::size_t kVariantSlots = 4;
constexpr std::size_t kPickups = 4;
constexpr std::size_t kHook = 1;
constexpr std::size_t kSandbag = 2;
// pickups[3] is armed by the pendulum after the stage-7 clear, so that clear leaves it alone.
constexpr std::size_t kPickupsClearedAtThePendulum = 3;

constexpr int kFirstFire = 15;
constexpr int kBarrelClearedMarker = 13;
// A drop that brings the hint counter to 4 moves it on to 6, so a count of 3 before the drop ends
// at 6.
constexpr int kHintSkipFrom = 4;
constexpr int kHintSkipTo = 6;
constexpr int kDogReachOff = -1;
constexpr float kItemsIgnored = -1.0f;
constexpr float kJailPointOff = -1.0f;

constexpr float kHideHandDelaySeconds = 1.0f;
constexpr float kBarrelParentDelaySeconds = 3.0f;
constexpr float kBackToMenuDelaySeconds = 60.0f;

// Turns on only the element at index shown and turns the rest off. An index outside the list, such
// as 4 for four elements, matches nothing and leaves them all off.
void showAllExcept(const std::vector<engine::Handle<engine::GameObject>>& objects, int shown) {
    for (std::size_t i = 0; i < objects.size(); ++i)
        scene_elements::setActive(objects[i], int(i) == shown);
}

void askForAnInterstitial(engine::SceneManager& scenes) {
    if (auto* ads = GoogleAdMobController::Instance(scenes)) ads->ShowInterstitialAd_GoogleAdPriority();
}

void pauseWith(engine::SceneManager& scenes, int value) {
    if (auto* play = scenes.find<GamePlay>()) play->Paused(value);
}

} // namespace

const engine::ClassTable<Chapter3Handler> Chapter3Handler::classTable("Chapter3Handler", [](auto& t) {
    t.order(kAfterThePlayScreen);
    // Four elements, so the variant loops reach variant 3.
    t.field("enemy", &Chapter3Handler::enemy).needsAt({kMonster}).needsIn("Chap3", 4);
    t.field("monstrSlipCam", &Chapter3Handler::monstrSlipCam).needs(kVariantSlots);
    t.field("enemyPendHit", &Chapter3Handler::enemyPendHit).needs(kVariantSlots);
    t.field("enmyGlass", &Chapter3Handler::enmyGlass).needs(kVariantSlots);
    t.field("monstAtBarel", &Chapter3Handler::monstAtBarel).needs(kVariantSlots);
    t.field("monsCrying", &Chapter3Handler::monsCrying).needs(kVariantSlots);
    t.field("particles_Chap3", &Chapter3Handler::particles_Chap3);
    t.field("slipPartcls_In_All", &Chapter3Handler::slipPartcls_In_All);
    t.field("pickups", &Chapter3Handler::pickups).needs(kPickups);
    t.field("brokenGlasses", &Chapter3Handler::brokenGlasses);
    t.field("handsToHide", &Chapter3Handler::handsToHide);
    t.field("audioClips", &Chapter3Handler::audioClips);
    t.field("monsAngryAudSrce", &Chapter3Handler::monsAngryAudSrce);
    t.field("monsFeetAwSond", &Chapter3Handler::monsFeetAwSond);
    t.field("monsFeetHitSond", &Chapter3Handler::monsFeetHitSond);
    t.field("monsFeetRollSond", &Chapter3Handler::monsFeetRollSond);
    t.field("eventComonCam", &Chapter3Handler::eventComonCam);
    t.field("pendulumCam", &Chapter3Handler::pendulumCam);
    t.field("glassTrigger", &Chapter3Handler::glassTrigger);
    t.field("barrel", &Chapter3Handler::barrel);
    t.field("barrelParent", &Chapter3Handler::barrelParent);
    t.field("bGlassCam", &Chapter3Handler::bGlassCam);
    t.field("dogMeet", &Chapter3Handler::dogMeet);
    t.field("dog", &Chapter3Handler::dog);
    t.field("barrelSet", &Chapter3Handler::barrelSet);
    t.field("pendulum", &Chapter3Handler::pendulum);
    t.field("penduTriger", &Chapter3Handler::penduTriger);
    t.field("barrelTriger", &Chapter3Handler::barrelTriger);
    t.field("monsCryingCam", &Chapter3Handler::monsCryingCam);
    t.field("finalDocs", &Chapter3Handler::finalDocs);
    t.field("dogObj", &Chapter3Handler::dogObj);
    t.field("rayCastObj", &Chapter3Handler::rayCastObj);
    t.field("eventSObj", &Chapter3Handler::eventSObj);
    t.classField("discounterc3", &Chapter3Handler::discounterc3);
    t.classField("paritclConter", &Chapter3Handler::paritclConter);
    t.classField("nxtObjCnter", &Chapter3Handler::nxtObjCnter);
    t.classField("finalCounter", &Chapter3Handler::finalCounter);
    t.classField("hitPasGM", &Chapter3Handler::hitPasGM);
    t.method("PickUp_Objects", &Chapter3Handler::PickUp_Objects);
    t.method("DROP_Objects", &Chapter3Handler::DROP_Objects);
    t.method("OPEN_Door_Individual", &Chapter3Handler::OPEN_Door_Individual);
    t.method("NEXT_Disc", &Chapter3Handler::NEXT_Disc);
    t.method("Hide_Hand", &Chapter3Handler::Hide_Hand);
    t.method("EnablingHintButton", &Chapter3Handler::EnablingHintButton);
    t.method("ObjectiveClear", &Chapter3Handler::ObjectiveClear);
    t.method("ObjectiveClearL5", &Chapter3Handler::ObjectiveClearL5);
    t.method("Resume", &Chapter3Handler::Resume);
    t.method("PhoneCalling", &Chapter3Handler::PhoneCalling);
    t.method("Back2Menu", &Chapter3Handler::Back2Menu);
    t.method("Fade_INOUT", &Chapter3Handler::Fade_INOUT);
    t.method("Fade_OUT", &Chapter3Handler::Fade_OUT);
    t.method("DisableEnemy", &Chapter3Handler::DisableEnemy);
    t.method("EnableEnemy", &Chapter3Handler::EnableEnemy);
    t.method("DisableMonster", &Chapter3Handler::DisableMonster);
    t.method("EnableMonster", &Chapter3Handler::EnableMonster);
    t.method("EnabelAttack", &Chapter3Handler::EnabelAttack);
    t.method("BeingNormal", &Chapter3Handler::BeingNormal);
    t.method("SetUpendulum", &Chapter3Handler::SetUpendulum);
    t.method("PenduFall", &Chapter3Handler::PenduFall);
    t.method("PenduHit", &Chapter3Handler::PenduHit);
    t.method("WoaSound", &Chapter3Handler::WoaSound);
    t.method("EstablishBrokenGlasses", &Chapter3Handler::EstablishBrokenGlasses);
    t.method("BarrelParentTrue", &Chapter3Handler::BarrelParentTrue);
    t.method("OnclickBarrel_KICK", &Chapter3Handler::OnclickBarrel_KICK);
    t.method("Disable_BarrelParent", &Chapter3Handler::Disable_BarrelParent);
    t.method("Onclick_Fires", &Chapter3Handler::Onclick_Fires);
});

// Every entry into the scene, a reload after a catch included, restarts the chapter from its first stage:
// the scene's objects come back as the data lays them out, so the chain must too.
void Chapter3Handler::resetChain() {
    // The counters are static and outlive the scene, so without this reset a reload would carry on
    // at the old stage, with a handle to an object of the former scene.
    nxtObjCnter = 0;
    paritclConter = 0;
    finalCounter = 0;
    hitPasGM = {};
    discounterc3 = 1;
}

void Chapter3Handler::Start() {
    resetChain();
    scene_elements::setActive(enemy, kMonster, true);
    if (auto* room = scenes().find<EnmyRoomSilence>()) room->setEnabled(false);
    EnmyRoomSilence::enmyAwknConter = 0;
    RayCastingObjects::makeItFALSE = 1;
    // These lookups come before setDiscShown and Gui_ON below, which are skipped while the handles
    // are empty.
    dogObj = scenes().find<DogAttack>();
    rayCastObj = scenes().find<RayCastingObjects>();
    eventSObj = scenes().find<Events_Scripts>();
    // Chapter 3 has no end point of chapter 1's kind; a distance left from another chapter would end it.
    Events_Scripts::jailCounter = kJailPointOff;
    setDiscShown(false);
    if (rayCastObj) rayCastObj->Gui_ON();
}

// Polls the counters instead of being told of changes, so a step only has to change a number and
// the next Update switches the objects.
void Chapter3Handler::Update() {
    if (finalCounter == 1 && finalDocs)
        finalDocs->transform().setPosition(finalDocs->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
    if (eventSObj) showAllExcept(eventSObj->Discriptions, discounterc3);
    showAllExcept(particles_Chap3, paritclConter);
}

// Takes the object in fetchInfo_4C3 and moves the chain on. The counters and the hint button are
// changed before runPickUpStages so that a stage can override them: the barrel stage hides the
// button again, and the fire stage sets the highlight to 15.
void Chapter3Handler::PickUp_Objects() {
    engine::GameObject* object = RayCastingObjects::fetchInfo_4C3.get();
    // An object already parented to the main camera is in the hand; a second press must not
    // advance the counters again.
    const bool held = object && rayCastObj && rayCastObj->maiCam &&
                      object->transform().parent() == rayCastObj->maiCam.get();
    if (object && !held) {
        if (rayCastObj) playOnEffects(rayCastObj->clickSound);
        takeIntoHand(*object);
        if (auto* disc = scenes().find<DiscPopInOut>()) disc->OnclickDisc_PopOut();
        showHintButton();
        ++paritclConter;
        ++discounterc3;
        ++Hints::hintConter3;
        runPickUpStages();
    }
    // Scheduled outside the test above, so the hands are hidden a second after a press that picked
    // up nothing as well.
    invoke(&Chapter3Handler::Hide_Hand, kHideHandDelaySeconds);
}

// The object rides in front of the camera; untagged and without colliders it offers no second pick-up.
void Chapter3Handler::takeIntoHand(engine::GameObject& object) {
    if (rayCastObj && rayCastObj->maiCam) object.transform().setParent(rayCastObj->maiCam.get());
    if (rayCastObj && rayCastObj->replacer) {
        const engine::Transform& place = rayCastObj->replacer->transform();
        object.transform().setPosition(place.position());
        object.transform().setRotation(place.rotation());
    }
    for (engine::Collider* collider : object.getComponents<engine::Collider>())
        collider->setEnabled(false);
    object.setTag("Untagged");
    // Kept for the drop, which hides the object, and for the sandbag step, which turns off its
    // renderer; that step is why this must be set before runPickUpStages.
    hitPasGM = object;
}

// Each test reads the stage afresh, so the rope's pick-up runs the hook's and the sandbag's steps as well.
void Chapter3Handler::runPickUpStages() {
    if (nxtObjCnter == kSlickFloorStage) scene_elements::setAllActive(slipPartcls_In_All, true);
    // With nxtObjCnter at 3, this block and the next two run one after another in a single call
    // and leave it at 6: hook tagged at 3, sandbag tagged at 4, renderer off at 5. An else chain
    // here would need three pick-ups for the same progress.
    if (nxtObjCnter == kRopeStage) {
        if (auto* hook = scene_elements::element(pickups, kHook)) hook->setTag("key1");
        ++nxtObjCnter;
    }
    if (nxtObjCnter == kHookArmedStage) {
        if (auto* sandbag = scene_elements::element(pickups, kSandbag)) sandbag->setTag("key1");
        ++nxtObjCnter;
    }
    if (nxtObjCnter == kSandbagArmedStage) {
        // During the rope's pick-up hitPasGM is the rope itself. It only becomes invisible here;
        // the drop deactivates it.
        scene_elements::setComponentEnabled<engine::MeshRenderer>(hitPasGM, false);
        ++nxtObjCnter;
    }
    if (nxtObjCnter == kBarrelStage) {
        setHintButton(false);
        scene_elements::playClip(barrelSet.get(), "Barrel Set");
        scene_elements::setActive(barrelTriger, true);
        playEffect(kRopeCreak);
    }
    if (nxtObjCnter == kFireStage) {
        paritclConter = kFirstFire;
        // This path schedules no BeingNormal, unlike EnableMonster, so it does not arrange for the
        // monster to calm down.
        enrageMonster();
    }
}

// Uses up the object in hand: it is hidden, the slip particles and the description go off, the
// fade starts, and runDropStage does what the current stage asks. hitPasGM still points to the
// object afterwards.
void Chapter3Handler::DROP_Objects() {
    if (rayCastObj) {
        playOnEffects(rayCastObj->clickSound);
        rayCastObj->Gui_OFF();
    }
    scene_elements::setActive(hitPasGM, false);
    scene_elements::setAllActive(slipPartcls_In_All, false);
    setDiscShown(false);
    Fade_INOUT();
    if (++Hints::hintConter3 == kHintSkipFrom) Hints::hintConter3 = kHintSkipTo;
    showHintButton();
    runDropStage();
}

void Chapter3Handler::runDropStage() {
    // The dog is stopped, its reach and item distance go to -1, and dogMeet takes the scene; the
    // monster is not touched.
    if (nxtObjCnter == kDogStage) {
        dogAreaAmb::reduceActDist4dog = 0;
        DogAttack::ActivationDistance = kDogReachOff;
        DisableEnemy();
        scene_elements::setActive(dogMeet, true);
        DogAttack::itemIgnrDist = kItemsIgnored;
        return;
    }
    // Besides the dog's stage only 1, 11 and 12 have work to do here; a drop at stage 6, where the
    // rope's pick-up leaves the chain, ends at this test.
    if (nxtObjCnter != kSlickFloorStage && nxtObjCnter != kAfterGlassStage && nxtObjCnter != kBarrelStage)
        return;
    DisableMonster();
    // DisableMonster hides the monster itself at stages 10 and 12 but not at 11, so this stage
    // needs its own call. At stage 1 it stays in view, idle.
    if (nxtObjCnter == kAfterGlassStage) scene_elements::setActive(monster(), false);
    if (nxtObjCnter == kBarrelStage) {
        scene_elements::setActive(barrel, true);
        scene_elements::setActive(barrelSet, false);
        ++paritclConter;
    }
}

void Chapter3Handler::OPEN_Door_Individual() {
    engine::GameObject* door = RayCastingObjects::fetchInfo_4C3.get();
    if (!door) return;
    if (rayCastObj) playOnEffects(rayCastObj->doorOpSound);
    scene_elements::openDoor(door);
}

void Chapter3Handler::NEXT_Disc(int discVal) {
    discounterc3 = discVal;
}

void Chapter3Handler::Hide_Hand() {
    scene_elements::setAllActive(handsToHide, false);
}

void Chapter3Handler::EnablingHintButton() {
    showHintButton();
}

// Decides how play goes on when an objective is cleared. Stages 7 and 10 resume at once, 13 gives
// back only the camera and the description, 15 starts the closing scene, and the others bring up
// the clear screen. Whichever branch runs, fadeIn is set afterwards and an interstitial is asked
// for.
void Chapter3Handler::ObjectiveClear() {
    scene_elements::setActive(dogMeet, false);
    switch (nxtObjCnter) {
    case kPendulumStage:
        // Resume calls EnableMonster only at stages 8 and 11, so stage 7 needs the separate call
        // below, which sets the monster walking without enraging it or moving the stage.
        Resume();
        for (std::size_t i = 0; i < kPickupsClearedAtThePendulum; ++i)
            scene_elements::setActive(pickups, i, false);
        EnableMonster();
        // Has to follow Resume, which switches this same trigger off.
        scene_elements::setActive(penduTriger, true);
        break;
    case kGlassStage:
        Resume();
        EnableMonster();
        break;
    case kKickStage:
        // Resume is not called in this branch, so the highlight stays where it is and no
        // BarrelParentTrue is scheduled.
        FadeManager::fadeOut = 1;
        pauseWith(scenes(), GamePlay::kResume);
        setDiscShown(true);
        setMainCamera(true);
        ++discounterc3;
        break;
    case kPhoneStage:
        PhoneCalling();
        break;
    default:
        pauseWith(scenes(), GamePlay::kClearScreen);
        break;
    }
    FadeManager::fadeIn = 1;
    askForAnInterstitial(scenes());
}

void Chapter3Handler::ObjectiveClearL5() {
    pauseWith(scenes(), GamePlay::kClearScreen);
    FadeManager::fadeIn = 1;
    paritclConter = kBarrelClearedMarker;
    askForAnInterstitial(scenes());
}

// Returns to play: the pendulum and glass figures, the event cameras and the foot sounds go off,
// the main camera and description come back, and the highlight and description each step on by
// one.
void Chapter3Handler::Resume() {
    FadeManager::fadeOut = 1;
    // EnableMonster moves the stage itself at these two values, 8 to 9 and 11 to 12, so anything
    // after this line sees the new stage.
    if (nxtObjCnter == kAfterPendulumStage || nxtObjCnter == kAfterGlassStage) EnableMonster();
    for (std::size_t i = 0; i < enemyPendHit.size(); ++i) {
        scene_elements::setActive(enemyPendHit, i, false);
        scene_elements::setActive(enmyGlass, i, false);
    }
    scene_elements::setActive(barrelParent, false);
    scene_elements::setActive(penduTriger, false);
    switchSound(monsFeetRollSond, false);
    switchSound(monsFeetHitSond, false);
    pauseWith(scenes(), GamePlay::kResume);
    // Only the second variant's slip camera goes; the main camera draws over the others.
    scene_elements::setActive(monstrSlipCam, kSecondVariant, false);
    switchSound(monsFeetAwSond, false);
    setMainCamera(true);
    scene_elements::setActive(eventComonCam, false);
    scene_elements::setActive(pendulumCam, false);
    scene_elements::setActive(bGlassCam, false);
    scene_elements::setActive(barrelTriger, false);
    setDiscShown(true);
    ++paritclConter;
    ++discounterc3;
    invoke(&Chapter3Handler::BarrelParentTrue, kBarrelParentDelaySeconds);
    showHintButton();
}

// Closing scene: the fire crackle gives way to the phone call and the final documents appear.
// Setting finalCounter to 1 makes Update lift them by one unit a frame, and the menu is loaded
// after 60 seconds.
void Chapter3Handler::PhoneCalling() {
    scene_elements::switchSource(rayCastObj.get(), kFireCrackle, false);
    scene_elements::switchSource(rayCastObj.get(), kPhoneCall, true);
    setDiscShown(false);
    scene_elements::setActive(finalDocs, true);
    finalCounter = 1;
    invoke(&Chapter3Handler::Back2Menu, kBackToMenuDelaySeconds);
}

void Chapter3Handler::Back2Menu() {
    scenes().loadScene("Menu");
}

void Chapter3Handler::playOnEffects(const engine::AudioClipRef& clip) const {
    if (rayCastObj) scene_elements::playOnEffects(*rayCastObj, clip);
}

void Chapter3Handler::switchSound(const engine::Handle<engine::AudioSource>& source, bool on) {
    if (source) source->setEnabled(on);
}

// A clip list too short for the effect plays nothing: kRopeCreak is 3, so it needs at least four
// clips.
void Chapter3Handler::playEffect(Effect clip) const {
    if (clip < audioClips.size()) playOnEffects(audioClips[clip]);
}

void Chapter3Handler::setHintButton(bool shown) const {
    if (auto* hints = scenes().find<Hints>()) scene_elements::setActive(hints->hintBtn, shown);
}

// The hint button stands where the objective pointer's read-out would.
void Chapter3Handler::showHintButton() const {
    setHintButton(true);
    if (auto* pointer = scenes().find<WayPointerController>())
        if (pointer->meterChp3) pointer->meterChp3->gameObject().setActive(false);
}

void Chapter3Handler::setMainCamera(bool shown) const {
    if (dogObj) scene_elements::setActive(dogObj->mainCam, shown);
}

void Chapter3Handler::setDiscShown(bool shown) const {
    if (eventSObj) scene_elements::setActive(eventSObj->discOuter, shown);
}

engine::GameObject* Chapter3Handler::monster() const {
    return scene_elements::element(enemy, kMonster);
}

int Chapter3Handler::variant() const {
    return prefs().getInt(keys::kEnemySelection);
}

bool Chapter3Handler::isVariantIndex(std::size_t size) const {
    const int v = variant();
    // The sign is tested before the cast, since -1 as std::size_t would be a huge number. With a
    // size of 4, the values 0 to 3 pass and 4 fails; the placeholder 0 therefore counts as an
    // index too.
    return v >= 0 && std::size_t(v) < size;
}

} // namespace game
