/*
 * Prepares a hunter at scene start, gives the class's other source files their helpers and
 * registers its fields and methods by name. Start puts the class-wide counters and distances back
 * to their opening values, because they are static and would otherwise carry over from the
 * previous scene. These values are common to every hunter in the scene, so a change made through
 * one affects them all. The component helpers search the hunter's own object on each call, while
 * playOnModel works on the separate model object.
 */
#include "enemies/DogAttack.h"

#include "enemies/randommove.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

namespace game {

using namespace scene_elements;

// Also clears a request for another chance that never completed (offline, or the countdown ran out), which
// the next video of a later scene would otherwise grant: in chapter 3 on a scene without chapter 2's set-up,
// in a fresh chapter by throwing the player into the jail.
void DogAttack::Start() {
    // ActivationDistance is the one class-wide value not set in this method, so it keeps whatever
    // it was last given.
    itemIgnrDist = kItemHidingDistance;
    coughtAftComing = 0;
    coughtAfterKeyFond = 0;
    counterGet2ndChnce = 0;
    // Set-up for chapter 2 only. It shows the outer panel that GameComplete hides again when the
    // chapter is cleared.
    if (Menu_S::level_Selectr == 2) {
        if (Events_Scripts* events = scenes().find<Events_Scripts>()) setActive(events->discOuter, true);
        for (const auto& button : dogGlowBtn)
            if (button) button->setTag("Untagged");
        // Runs three seconds into the scene, so nothing may count on the tags of those doors
        // before then.
        invoke(&DogAttack::TagDoor10and11, kDoorTagDelaySeconds);
    }
    // Found by tag, which overrides any camera assigned to the field in the scene.
    mainCam = scenes().findWithTag("MainCamera");
    setActive(tryScreenGui, false);
    // Being shared, the tries go back to four whenever any hunter starts, so one that starts late
    // in a scene restores them for all.
    tryLeftCounter = kStartingTries;
    // A point assigned in the scene wins, and the hunter's own transform is only the fallback for
    // measuring distances.
    if (!_me) _me = transform();
    // A catch leaves this at -1, a range no distance can fall within. Without the reset, a hunter
    // in a reloaded scene could not catch the player.
    attackDist = kAttackDistance;
}

// Null when the object has no agent, so callers must test the result. The same holds for the two
// helpers below.
engine::NavMeshAgent* DogAttack::agent() const {
    return gameObject().getComponent<engine::NavMeshAgent>();
}

randommove* DogAttack::wanderer() const {
    return gameObject().getComponent<randommove>();
}

engine::Rigidbody* DogAttack::body() const {
    return gameObject().getComponent<engine::Rigidbody>();
}

// The clip has to exist on the model's animation player, not on the hunter's. Without a player
// there the call does nothing.
void DogAttack::playOnModel(const char* clip) {
    if (auto* animation = component<engine::Animation>(model)) animation->play(clip);
}

// Static members go in through classField and per-object ones through field, so a member that
// changes from one kind to the other needs its entry changed too. The private huntState_ is not
// registered.
static const engine::ClassTable<DogAttack> dogAttackTable("DogAttack", [](auto& t) {
    t.field("doggy", &DogAttack::doggy);
    t.field("player", &DogAttack::player);
    t.field("playerForDist", &DogAttack::playerForDist);
    t.field("_me", &DogAttack::_me);
    t.field("firstBoyInJail", &DogAttack::firstBoyInJail);
    t.field("animalForDist", &DogAttack::animalForDist);
    t.field("initialJailPpint4BoyChp2", &DogAttack::initialJailPpint4BoyChp2);
    t.field("itemIgnored", &DogAttack::itemIgnored);
    t.field("replaceFindObjs1", &DogAttack::replaceFindObjs1);
    t.field("replaceFindObjs2", &DogAttack::replaceFindObjs2);
    t.field("replaceFindObjs3", &DogAttack::replaceFindObjs3);
    t.field("replaceFindObjs11", &DogAttack::replaceFindObjs11);
    t.field("replaceFindObjs22", &DogAttack::replaceFindObjs22);
    t.field("replaceFindObjs33", &DogAttack::replaceFindObjs33);
    t.field("replaceFindObjs111", &DogAttack::replaceFindObjs111);
    t.field("replaceFindObjs222", &DogAttack::replaceFindObjs222);
    t.field("replaceFindObjs333", &DogAttack::replaceFindObjs333);
    t.field("dgGlowBtns", &DogAttack::dgGlowBtns);
    t.field("replaceFindObjsChap2_1", &DogAttack::replaceFindObjsChap2_1);
    t.field("replaceFindObjsChap2_2", &DogAttack::replaceFindObjsChap2_2);
    t.field("replaceFindObjsChap2_3", &DogAttack::replaceFindObjsChap2_3);
    t.field("replaceFindObjsChap2_11", &DogAttack::replaceFindObjsChap2_11);
    t.field("replaceFindObjsChap2_22", &DogAttack::replaceFindObjsChap2_22);
    t.field("replaceFindObjsChap2_33", &DogAttack::replaceFindObjsChap2_33);
    t.field("replaceFindObjsChap2_111", &DogAttack::replaceFindObjsChap2_111);
    t.field("replaceFindObjsChap2_222", &DogAttack::replaceFindObjsChap2_222);
    t.field("replaceFindObjsChap2_333", &DogAttack::replaceFindObjsChap2_333);
    t.field("dogGlowBtn", &DogAttack::dogGlowBtn);
    // The golden key and a copy for each try after a capture; chapter 3 reloads instead of reversing.
    t.field("goldenKeyReplecates", &DogAttack::goldenKeyReplecates).needsIn("Levels", 4);
    t.field("enmyAttackCam", &DogAttack::enmyAttackCam);
    t.field("model", &DogAttack::model);
    t.field("mainCam", &DogAttack::mainCam);
    t.field("dogAttackCam", &DogAttack::dogAttackCam);
    t.field("tryScreenGui", &DogAttack::tryScreenGui);
    t.field("dogPosition", &DogAttack::dogPosition);
    t.field("dog", &DogAttack::dog);
    t.classField("ActivationDistance", &DogAttack::ActivationDistance);
    t.classField("coughtAfterKeyFond", &DogAttack::coughtAfterKeyFond);
    t.classField("coughtAftComing", &DogAttack::coughtAftComing);
    t.classField("counterGet2ndChnce", &DogAttack::counterGet2ndChnce);
    t.classField("attackDist", &DogAttack::attackDist);
    t.classField("tryLeftCounter", &DogAttack::tryLeftCounter);
    t.classField("itemIgnrDist", &DogAttack::itemIgnrDist);
    t.field("gameCompScrpt", &DogAttack::gameCompScrpt);
    t.field("meter", &DogAttack::meter);

    // Only the public steps are listed. The private parts they are built from, such as
    // chapter2Jail or swapGoldenKey, cannot be reached by name through this table.
    t.method("Attack", &DogAttack::Attack);
    t.method("LoughingAinmChp2Coming", &DogAttack::LoughingAinmChp2Coming);
    t.method("LeftTriesUi", &DogAttack::LeftTriesUi);
    t.method("CheckIfTries", &DogAttack::CheckIfTries);
    t.method("AD_ForAnotherChance", &DogAttack::AD_ForAnotherChance);
    t.method("CoughtAfterComingMons", &DogAttack::CoughtAfterComingMons);
    t.method("Chaper3Restart", &DogAttack::Chaper3Restart);
    // This method is virtual, and a call through a member pointer still dispatches virtually, so a
    // subclass's override is the one that runs.
    t.method("ReversGameAtJial", &DogAttack::ReversGameAtJial);
    t.method("ReplacingFindingObjects", &DogAttack::ReplacingFindingObjects);
    t.method("ReplacingFindingObjectsChap2", &DogAttack::ReplacingFindingObjectsChap2);
    t.method("AllDoorClosing", &DogAttack::AllDoorClosing);
    t.method("ClosingDoor4Chp2", &DogAttack::ClosingDoor4Chp2);
    t.method("TagDoor10and11", &DogAttack::TagDoor10and11);
    t.method("KeyBoxes2False", &DogAttack::KeyBoxes2False);
    t.method("RestartComplete", &DogAttack::RestartComplete);
});

} // namespace game
