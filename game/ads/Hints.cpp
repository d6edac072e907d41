/*
 * Places a marker and shows a distance read-out when a hint is granted, and runs the offer that
 * leads there. Asking for a video only raises hint_bool or hint_boolChp3; OnClick_Hints or
 * HintsChap3 does the placing later and leaves those flags alone. The counters and flags are
 * static, so they outlive the scene's object, and Start has to put them back before the new scene
 * uses them. Both paths resolve their index through target(), where a null result means no marker.
 */
#include "ads/Hints.h"

#include "ads/GoogleAdMobController.h"
#include "enemies/DogAttack.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "interaction/WayPointerController.h"
#include "menu/Menu_S.h"

#include <glm/geometric.hpp>

namespace game {

using namespace scene_elements;

namespace {

// The devices a hint brings into view as it points at them: the third key's rack and the hidden fourth key.
constexpr int kThirdKeyTarget = 2;
// Racks and keys are indices into the hub's all_ObjDevics, while targets index hintObjects: target
// 2 switches on device 5, target 3 device 7.
constexpr std::size_t kThirdKeyRack = 5;
constexpr int kHiddenKeyTarget = 3;
constexpr std::size_t kHiddenKey = 7;

// The quoted names are separate from the C++ members, so renaming a member does not rename its
// entry here.
const engine::ClassTable<Hints> hintsTable("Hints", [](auto& t) {
    t.field("hintObjects", &Hints::hintObjects).needsIn("Levels", 41).needsIn("Chap3", 21);
    t.field("hintParticleEffct", &Hints::hintParticleEffct);
    t.field("hintParticleCopy", &Hints::hintParticleCopy);
    t.field("hintBtn", &Hints::hintBtn);
    t.field("wachintSccreen", &Hints::wachintSccreen);
    t.field("no_vedio_availbe", &Hints::no_vedio_availbe);
    t.field("finalDistTxt", &Hints::finalDistTxt);
    t.field("startDist", &Hints::startDist);
    t.field("finalDisPont", &Hints::finalDisPont);
    t.classField("hintCounter", &Hints::hintCounter);
    t.classField("hintController", &Hints::hintController);
    t.classField("additer", &Hints::additer);
    t.classField("adCounter", &Hints::adCounter);
    t.classField("hint_bool", &Hints::hint_bool);
    t.classField("hint_boolChp3", &Hints::hint_boolChp3);
    t.classField("hintConter3", &Hints::hintConter3);
    t.classField("finalDisConter", &Hints::finalDisConter);
    t.classField("RewardShow", &Hints::RewardShow);
    t.method("WatchHintVdeo", &Hints::WatchHintVdeo);
    t.method("OnclickHintNoThanks", &Hints::OnclickHintNoThanks);
    t.method("RewardVideo", &Hints::RewardVideo);
    t.method("RewardVideoAtChap3", &Hints::RewardVideoAtChap3);
    t.method("OnCLiclvedio_button", &Hints::OnCLiclvedio_button);
    t.method("OnClick_Hints", &Hints::OnClick_Hints);
    t.method("HintsChap3", &Hints::HintsChap3);
    t.method("ForAwHILE", &Hints::ForAwHILE);
});

void showDisc(const engine::SceneManager& scenes, bool shown) {
    if (Events_Scripts* events = scenes.find<Events_Scripts>()) setActive(events->discOuter, shown);
}

void showText(const engine::Handle<engine::Text>& text) {
    if (text) text->gameObject().setActive(true);
}

} // namespace

void Hints::Start() {
    hintConter3 = 0;
    RewardShow = false;
    hint_bool = 0;
    hint_boolChp3 = 0;
    // With the starting offsets, step 2 gives target 2 + 0 = 2 in chapter 1 and 2 + 11 = 13 in a
    // later one.
    additer = Menu_S::level_Selectr == kChapter1 ? 0 : kLaterChapterOffset;
    hintController = 1;
    invoke(&Hints::ForAwHILE, kGoldenKeySlotDelaySeconds);
    finalDisConter = 0;
}

void Hints::Update() {
    // All three handles are needed; if one is empty the text keeps its last value.
    if (finalDistTxt && startDist && finalDisPont)
        finalDistTxt->text =
            WayPointerController::meterText(glm::distance(startDist->position(), finalDisPont->position()));
}

engine::GameObject* Hints::target(int index) const {
    // Tested before the cast, because a negative index turned into std::size_t becomes a huge one.
    if (index < 0) return nullptr;
    return element(hintObjects, std::size_t(index));
}

// Once the chapter has settled, the golden key's slot points at the key actually lying in the house.
void Hints::ForAwHILE() {
    // The slot must already hold an object, which also proves index 21 is in range for the plain
    // subscript below.
    if (RayCastingObjects::makeItFALSE != 0 || !element(hintObjects, kGoldenKeySlot)) return;
    const DogAttack* hunter = scenes().find<DogAttack>();
    // The empty test comes before front(), which is undefined on an empty vector.
    if (!hunter || hunter->goldenKeyReplecates.empty() || !hunter->goldenKeyReplecates.front()) return;
    hintObjects[kGoldenKeySlot] = hunter->goldenKeyReplecates.front();
}

// Whatever closes the offer has to undo these steps: OnclickHintNoThanks reverses them all,
// OnClick_Hints all but the button, which stays hidden after a grant.
void Hints::WatchHintVdeo() {
    showDisc(scenes(), false);
    setActive(hintBtn, false);
    if (auto* hub = scenes().find<RayCastingObjects>()) hub->Gui_OFF();
    setActive(wachintSccreen, true);
}

void Hints::OnclickHintNoThanks() {
    showDisc(scenes(), true);
    setActive(hintBtn, true);
    if (auto* hub = scenes().find<RayCastingObjects>()) hub->Gui_ON();
    setActive(wachintSccreen, false);
}

// A video already asked for and not yet granted is not asked for again: the offer says there is none.
void Hints::showNoVideoMessage() {
    setActive(no_vedio_availbe, true);
    // The message closes itself after 2 seconds through the method that is also registered by
    // name.
    invoke(&Hints::OnCLiclvedio_button, kNoVideoMessageSeconds);
}

void Hints::RewardVideo() {
    if (hint_bool != 0) {
        showNoVideoMessage();
        return;
    }
    // Raised before the video is asked for, so the request is already marked pending when the
    // controller takes over.
    hint_bool = 1;
    if (auto* ads = scenes().find<GoogleAdMobController>()) ads->ShowRewardedAd_GoogleAdPriority();
}

void Hints::RewardVideoAtChap3() {
    if (hint_boolChp3 != 0) {
        showNoVideoMessage();
        return;
    }
    // One video grants every pending reward, so an older chapter 1 or 2 request is withdrawn here
    // to keep it from being paid out along with this one.
    hint_bool = 0;
    hint_boolChp3 = 1;
    if (auto* ads = scenes().find<GoogleAdMobController>()) ads->ShowRewardedAd_GoogleAdPriority();
}

void Hints::OnCLiclvedio_button() {
    setActive(no_vedio_availbe, false);
    RewardShow = false;
}

void Hints::OnClick_Hints() {
    // The step is read at the grant, not at the request, so progress made in between moves the
    // hint.
    hintCounter = RayCastingObjects::swichsCounter;
    setActive(hintBtn, false);
    showDisc(scenes(), true);
    setActive(wachintSccreen, false);
    auto* hub = scenes().find<RayCastingObjects>();
    if (hub) hub->Gui_ON();
    // Once switched off at step 5, marking stays off until Start sets hintController to 1 again;
    // step 4 still gets its marker.
    if (Menu_S::level_Selectr == kChapter1 && hintCounter >= kLastMarkedChapter1Step) hintController = 0;
    if (hintController == 1) markChapterTarget(hintCounter + additer);
    // Runs even when no marker was placed, so the meter appears in either case.
    EnablingPointer();
}

void Hints::markChapterTarget(int index) {
    const engine::GameObject* at = target(index);
    if (!at) return;
    // The one marker object is moved from target to target, unlike chapter 3, where copies are
    // left behind.
    if (hintParticleEffct) {
        hintParticleEffct->setActive(true);
        hintParticleEffct->transform().setPosition(at->transform().position());
    }
    auto* hub = scenes().find<RayCastingObjects>();
    if (!hub) return;
    if (index == kThirdKeyTarget) setActive(hub->all_ObjDevics, kThirdKeyRack, true);
    if (index == kHiddenKeyTarget) {
        setActive(hub->all_ObjDevics, kHiddenKey, true);
        RayCastingObjects::stopKeyCounter = 0;
    }
}

void Hints::EnablingPointer() {
    // Set even when the scene has no WayPointerController, since the switch is static.
    WayPointerController::PointerControler = 1;
    if (auto* pointer = scenes().find<WayPointerController>()) showText(pointer->meter);
}

void Hints::HintsChap3() {
    setActive(hintBtn, false);
    const engine::GameObject* at = target(hintConter3);
    if (!at) return;
    // Target 3 gets no copy but still goes through the meter and closing steps below.
    if (hintConter3 != kChapter3HunterTarget) leaveMarkerCopy(*at);
    EnablingPointerChap3();
    OnclickHintNoThanks();
    // OnclickHintNoThanks has just shown the button again, so it must be hidden after that call.
    setActive(hintBtn, false);
    EnablingPointerChap3();
}

// Earlier copies stay where they are, so every place hinted so far keeps its marker.
void Hints::leaveMarkerCopy(const engine::GameObject& at) {
    if (!hintParticleCopy) return;
    // glm takes w first, so this is the identity rotation: the copy takes the target's position
    // but not its rotation.
    if (engine::GameObject* copy = scenes().instantiate(*hintParticleCopy, at.transform().position(),
                                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
        copy->setActive(true);
}

// Shows chapter 3's own meter text and leaves PointerControler untouched.
void Hints::EnablingPointerChap3() {
    if (auto* pointer = scenes().find<WayPointerController>()) showText(pointer->meterChp3);
}

} // namespace game
