/*
 * Sets up a chapter scene's starting state and then decides, frame by frame, which hand prompt the
 * player sees. Start resets the class-wide counters, applies what differs between chapters and
 * looks up the player and key. Update casts a ray from maiCam and runs the tag it hits through
 * kLookTargets, which shows or hides prompts and remembers some of the objects seen. Those
 * remembered objects are how tap handlers elsewhere, such as JailGlowBtns, learn what was tapped.
 * The class table registers the members by name and makes this script start early.
 */
#include "interaction/RayCastingObjects.h"

#include "ProgressKeys.h"
#include "enemies/DogAttack.h"
#include "enemies/PatrolBehavior.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Tag.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"
#include "interaction/GamePlay.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

#include <array>

namespace game {

using namespace scene_elements;

namespace {

// What the look ray does with each tag it can hit, in the order the tags are tested. Every row reads the
// same tag, so at most one prompt shows; a row whose tag does not match hides its prompt.
struct LookTarget {
    engine::Tag tag;
    // A pointer to member, so the one constant table serves whichever hub instance Update runs on.
    engine::Handle<engine::GameObject> RayCastingObjects::*prompt;
    // Shown only while hand_Controller is 0; with the gate shut a matching prompt keeps its state.
    bool gated;
    // Doors and keys are what chapter 3's handlers act on.
    bool remembersForChapter3;
    // The jail buttons keep the one looked at last, whatever the gate says.
    engine::Handle<engine::GameObject> RayCastingObjects::*lookedAt;
};

using R = RayCastingObjects;
// The size must equal the number of rows: a missing row would be filled with a null prompt
// pointer, which Update dereferences without a check. The key1 row is ungated, so the key prompt
// shows even while hand_Controller is not 0, whereas the Door1 prompt does not come up then.
const std::array<LookTarget, 10> kLookTargets{{
    {engine::Tag("Door1"), &R::doorgui, true, true, nullptr},
    {engine::Tag("key1"), &R::handgui, false, true, nullptr},
    {engine::Tag("DummyKey"), &R::handguiDumy, false, false, nullptr},
    {engine::Tag("Others2Hit"), &R::hand4Others, true, false, nullptr},
    {engine::Tag("Others2Distruct"), &R::hand2Distruct, true, false, nullptr},
    {engine::Tag("pickNdrops"), &R::hand2pikdrop, true, false, nullptr},
    {engine::Tag("GlowBtns"), &R::glowHand, true, false, nullptr},
    {engine::Tag("JailGlowBtns1"), &R::jailGlowHand1, true, false, &R::hhtht1},
    {engine::Tag("JailGlowBtns2"), &R::jailGlowHand2, true, false, &R::hhtht2},
    {engine::Tag("JailGlowBtns3"), &R::jailGlowHand3, true, false, &R::hhtht3},
}};

// Scene-start values of the chapter scene.
constexpr std::size_t kChapter2DoorsOpenAtStart = 5;
// Index into all_ObjDevics, as is kIntroFigures below.
constexpr std::size_t kJailBoy = 8;
constexpr std::size_t kIntroFigures = 21; // one per enemy selection, 1 to 3
constexpr int kEnemySelections = 3;
constexpr int kRayRange = 5;
constexpr int kNoHunterActive = -1;
constexpr int kChapter2FirstObjective = 8;
// Start gives this to swichsCounter for every selection other than 1, not just for 2.
constexpr int kChapter2FirstStep = 6;
constexpr int kChapter2HitsOff = 8;

// Starts before every other game script of the scene, wherever its object stands: the sleeping-enemy room
// takes the player from it, and chapter 3's handler overrides its chapter flag.
constexpr int kBeforeTheOtherScripts = -1;

// Instance members are registered with field and static ones with classField, so a member that
// changes between the two has to change its call here as well.
const engine::ClassTable<RayCastingObjects> rayCastingTable("RayCastingObjects", [](auto& t) {
    t.order(kBeforeTheOtherScripts);
    t.field("maiCam", &RayCastingObjects::maiCam);
    t.field("incamDumyKey", &RayCastingObjects::incamDumyKey);
    t.field("keys", &RayCastingObjects::keys);
    t.field("distrucSound", &RayCastingObjects::distrucSound);
    t.field("keyFallSound", &RayCastingObjects::keyFallSound);
    t.field("doorOpSound", &RayCastingObjects::doorOpSound);
    t.field("clickSound", &RayCastingObjects::clickSound);
    t.field("distructibles", &RayCastingObjects::distructibles);
    t.field("glowSwichTry1", &RayCastingObjects::glowSwichTry1);
    t.field("glowSwichTry2", &RayCastingObjects::glowSwichTry2);
    t.field("glowSwichTry3", &RayCastingObjects::glowSwichTry3);
    // Both chapter scenes hold every source the game switches, and every door and device below the first
    // index only the house of chapters 1 and 2 has (doors 12 and 13, the intro figures 21 to 23).
    t.field("allMusicSources", &RayCastingObjects::allMusicSources).needs(12);
    // The doors are opened by playing their Animation, so each index listed must carry one;
    // JailGlowBtns, for instance, plays "Open All" on door 6.
    t.field("all_Doors", &RayCastingObjects::all_Doors)
        .needsAt({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, typeid(engine::Animation));
    // Indices 2, 4 and 11 are not demanded. Index 8 is, and startChapter2 hides it.
    t.field("all_ObjDevics", &RayCastingObjects::all_ObjDevics)
        .needsAt({0, 1, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    t.field("handgui", &RayCastingObjects::handgui);
    t.field("handguiDumy", &RayCastingObjects::handguiDumy);
    t.field("hhtht1", &RayCastingObjects::hhtht1);
    t.field("hhtht2", &RayCastingObjects::hhtht2);
    t.field("hhtht3", &RayCastingObjects::hhtht3);
    t.field("glowHand", &RayCastingObjects::glowHand);
    t.field("hand4Others", &RayCastingObjects::hand4Others);
    t.field("hand2pikdrop", &RayCastingObjects::hand2pikdrop);
    t.field("hand2Distruct", &RayCastingObjects::hand2Distruct);
    t.field("doorgui", &RayCastingObjects::doorgui);
    t.field("replacer", &RayCastingObjects::replacer);
    // The cells a capture puts the player in; chapter 3 has no jail, its capture reloads the scene.
    t.field("jailReplacer", &RayCastingObjects::jailReplacer).startsPlayerIn("Levels");
    t.field("jailReplacerchap2", &RayCastingObjects::jailReplacerchap2).startsPlayerIn("Levels");
    t.field("boy2WithPlyrInJail", &RayCastingObjects::boy2WithPlyrInJail);
    t.field("player", &RayCastingObjects::player);
    t.field("destroyedObj", &RayCastingObjects::destroyedObj);
    t.field("jailGlowHand1", &RayCastingObjects::jailGlowHand1);
    t.field("jailGlowHand2", &RayCastingObjects::jailGlowHand2);
    t.field("jailGlowHand3", &RayCastingObjects::jailGlowHand3);
    t.field("handsNew", &RayCastingObjects::handsNew);
    t.field("lockerDogy", &RayCastingObjects::lockerDogy);
    t.field("zDog", &RayCastingObjects::zDog);
    t.field("gmply", &RayCastingObjects::gmply);
    t.classField("goInfo", &RayCastingObjects::goInfo);
    t.classField("goInfoKey1", &RayCastingObjects::goInfoKey1);
    t.classField("fetchInfo_4C3", &RayCastingObjects::fetchInfo_4C3);
    t.classField("hand_Controller", &RayCastingObjects::hand_Controller);
    t.classField("door_Controller", &RayCastingObjects::door_Controller);
    t.classField("swichsCounter", &RayCastingObjects::swichsCounter);
    t.classField("keyFondContr", &RayCastingObjects::keyFondContr);
    t.classField("dgDrOpCntr", &RayCastingObjects::dgDrOpCntr);
    t.classField("isShowingAD", &RayCastingObjects::isShowingAD);
    t.classField("rayRange", &RayCastingObjects::rayRange);
    t.classField("bJailCounter", &RayCastingObjects::bJailCounter);
    t.classField("yy", &RayCastingObjects::yy);
    t.classField("jailLvlCompltCnter", &RayCastingObjects::jailLvlCompltCnter);
    t.classField("stopKeyCounter", &RayCastingObjects::stopKeyCounter);
    t.classField("_2ndChapJailCont", &RayCastingObjects::_2ndChapJailCont);
    t.classField("jailDorBreakCont", &RayCastingObjects::jailDorBreakCont);
    t.classField("jail2Enabled", &RayCastingObjects::jail2Enabled);
    t.classField("babyLerpCamContr", &RayCastingObjects::babyLerpCamContr);
    t.classField("globalHintControler", &RayCastingObjects::globalHintControler);
    t.classField("hintingGoldKeyContr", &RayCastingObjects::hintingGoldKeyContr);
    t.classField("discHandler", &RayCastingObjects::discHandler);
    t.classField("discSwicher", &RayCastingObjects::discSwicher);
    t.classField("swichOnOffCntr", &RayCastingObjects::swichOnOffCntr);
    t.classField("makeItFALSE", &RayCastingObjects::makeItFALSE);
    t.classField("dogyLokrCnter", &RayCastingObjects::dogyLokrCnter);
    t.method("OnclickHitOnGameObjects", &RayCastingObjects::OnclickHitOnGameObjects);
    t.method("BabySeenActions", &RayCastingObjects::BabySeenActions);
    t.method("InvokingBabyCam", &RayCastingObjects::InvokingBabyCam);
    t.method("OnclickPicknDrops", &RayCastingObjects::OnclickPicknDrops);
    t.method("ThrowObjects", &RayCastingObjects::ThrowObjects);
    t.method("RemovingRigidBody", &RayCastingObjects::RemovingRigidBody);
    t.method("OnClickHittingOthers", &RayCastingObjects::OnClickHittingOthers);
    t.method("NormRangeTo5", &RayCastingObjects::NormRangeTo5);
    t.method("OnClickDistructibles", &RayCastingObjects::OnClickDistructibles);
    t.method("OnclickGlowBtns", &RayCastingObjects::OnclickGlowBtns);
    t.method("Gui_OFF", &RayCastingObjects::Gui_OFF);
    t.method("Gui_ON", &RayCastingObjects::Gui_ON);
    t.method("SwitchigLerpCam", &RayCastingObjects::SwitchigLerpCam);
    t.method("Hit_Punch_Lough_Sound", &RayCastingObjects::Hit_Punch_Lough_Sound);
    t.method("PlayerFallAnim", &RayCastingObjects::PlayerFallAnim);
    t.method("LaughingAnimationChp2", &RayCastingObjects::LaughingAnimationChp2);
    t.method("FadingIn", &RayCastingObjects::FadingIn);
    t.method("FadeingOut", &RayCastingObjects::FadeingOut);
    t.method("CloseThings", &RayCastingObjects::CloseThings);
    t.method("HandGuiDummy", &RayCastingObjects::HandGuiDummy);
    t.method("OnclickObjectiveClearClose", &RayCastingObjects::OnclickObjectiveClearClose);
});
} // namespace

// The order matters in places: general defaults are written first and chapter 2's values go over
// them, so a reset moved below startChapter2 would wipe what it set.
void RayCastingObjects::Start() {
    gmply = scenes().find<GamePlay>();
    // These two belong to PatrolBehavior but are class-wide as well, so they are rearmed here with
    // the hub's own.
    PatrolBehavior::oneTimeDemo = 1;
    PatrolBehavior::oneTimeAd = 1;
    dogyLokrCnter = 0;
    isShowingAD = 1;
    // The figures stand only in the house of chapters 1 and 2, and just chapter 1 shows one.
    if (Menu_S::level_Selectr == 1) showIntroFigure();
    makeItFALSE = 0;
    // Entries 1 and 2 are hidden; entry 0 is not touched and keeps the state the scene gave it.
    setActive(element(glowSwichTry2, 1), false);
    setActive(element(glowSwichTry2, 2), false);
    swichOnOffCntr = 0;
    discSwicher = 1;
    // Has to come before startChapter2, which raises it to 8; chapter 1 counts up from this 0.
    discHandler = 0;
    hintingGoldKeyContr = 0;
    globalHintControler = 1;
    DogAttack::ActivationDistance = kNoHunterActive;
    babyLerpCamContr = 0;
    jail2Enabled = kChapter2HitsOff;
    jailDorBreakCont = 0;
    _2ndChapJailCont = 0;
    // Chapter 3 runs with the chapter-2 selection, so this branch is taken there too.
    if (Menu_S::level_Selectr == 2) startChapter2();
    stopKeyCounter = 1;
    jailLvlCompltCnter = 1;
    yy = 0;
    bJailCounter = 0;
    dgDrOpCntr = 0;
    // Update reads this field on every cast, so a change made during play alters the reach from
    // the next cast on, until the next Start puts 5 back.
    rayRange = kRayRange;
    keyFondContr = 0;
    // Zero means the gate is open, so the gated prompts can show from the first frame.
    hand_Controller = 0;
    door_Controller = 0;
    swichsCounter = Menu_S::level_Selectr == 1 ? 0 : kChapter2FirstStep;
    // Replaces whatever the scene stored in the field with the object found by tag.
    player = scenes().findWithTag("Player");
    // A scene may have no object with this tag; keys is then null, and code using it has to allow
    // for that.
    engine::GameObject* key = scenes().findWithTag("key1");
    keys = key ? &key->transform() : nullptr;
}

// Selection 1 shows device 21, 2 shows 22 and 3 shows 23; other values show none. The range check
// must come before the subtraction: for selection 0 the unsigned sum would wrap round to index 20,
// which is a different device.
void RayCastingObjects::showIntroFigure() {
    const int selection = prefs().getInt(keys::kEnemySelection);
    if (selection >= 1 && selection <= kEnemySelections)
        setActive(element(all_ObjDevics, kIntroFigures + std::size_t(selection - 1)), true);
}

// Chapter 2 starts in the house chapter 1 left behind: its first doors stand open.
void RayCastingObjects::startChapter2() {
    // Overrides the 0 that Start has just written. The loop below then opens doors 0 to 4.
    discHandler = kChapter2FirstObjective;
    setActive(element(all_ObjDevics, kJailBoy), false);
    for (std::size_t i = 0; i < kChapter2DoorsOpenAtStart; ++i)
        openDoor(element(all_Doors, i));
}

// The ray runs whatever the time scale, so prompts follow the player's look during pauses and cinematics.
void RayCastingObjects::Update() {
    // With no camera, or when the ray hits nothing within range, the frame ends here: prompts and
    // remembered objects stay as the last hit left them. They change only when the ray meets
    // something, even if that is an object whose tag is in no row.
    engine::Transform* eye = maiCam.get();
    if (!eye || !engine::Physics(world()).raycast(eye->position(), eye->forward(), float(rayRange), hit))
        return;
    // The hit is only read after a successful cast, which is what fills it in.
    engine::GameObject& looked = *hit.gameObject;
    const engine::Tag tag = looked.tagId();
    const bool gateOpen = hand_Controller == 0;
    // The loop does not stop at the match, because the remaining rows still have to hide their
    // prompts. When the look moves from a door to a key, the first row hides doorgui and the
    // second shows handgui.
    for (const LookTarget& target : kLookTargets) {
        engine::GameObject* prompt = (this->*target.prompt).get();
        if (tag != target.tag) {
            setActive(prompt, false);
            continue;
        }
        // Must stay above the gate test, so that a jail button seen while the gate is shut is
        // still the one JailGlowBtns::stepButton paints.
        if (target.lookedAt) this->*target.lookedAt = looked;
        // Leaves the row before both the prompt and fetchInfo_4C3, so a door seen with the gate
        // shut is not remembered. A key is, since its row is not gated.
        if (target.gated && !gateOpen) continue;
        setActive(prompt, true);
        // Kept until another door or key is seen; looking at anything else does not clear it.
        if (target.remembersForChapter3) fetchInfo_4C3 = looked;
    }
}

} // namespace game
