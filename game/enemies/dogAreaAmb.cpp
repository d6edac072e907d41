/*
 * Swaps sounds, sets the hunters' activation distance and advances the objective as the player
 * stays in or leaves a trigger volume. Class-wide switches, which other code can also set, decide
 * which of these effects apply. The stay handler repeats while the player is inside, so its
 * effects must bear repeating, and the one that counts upward is guarded by `dischndlrchanger`.
 */
#include "enemies/dogAreaAmb.h"

#include "enemies/DogAttack.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Tag.h"
#include "engine/world/SceneManager.h"
#include "interaction/Captions.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

namespace game {

namespace {

// Sources of the chapter scene, by index.
constexpr std::size_t kBackgroundMusic = 1;
constexpr std::size_t kAfterRecoverySound = 5;
constexpr std::size_t kBabyCrying = 10;
constexpr int kGoldenKeyStep = 9;

const engine::ClassTable<dogAreaAmb> dogAreaTable("dogAreaAmb", [](auto& t) {
    t.classField("babyCryConter", &dogAreaAmb::babyCryConter);
    t.classField("reduceActDist4dog", &dogAreaAmb::reduceActDist4dog);
    t.classField("exitActiveDisCntrlr", &dogAreaAmb::exitActiveDisCntrlr);
    t.classField("dischndlrchanger", &dogAreaAmb::dischndlrchanger);
});

// Asked of every collider in the yard every step: a tag made once compares as an integer.
const engine::Tag kPlayerTag("Player");

bool isPlayer(const engine::Collider& collider) {
    return collider.gameObject().compareTag(kPlayerTag);
}

} // namespace

void dogAreaAmb::Start() {
    // The switches are static and would otherwise carry their values over from an earlier
    // instance.
    reduceActDist4dog = 1;
    babyCryConter = 0;
    exitActiveDisCntrlr = 1;
    dischndlrchanger = 1;
}

void dogAreaAmb::OnTriggerStay(engine::Collider& other) {
    if (!isPlayer(other)) return;
    auto* hub = scenes().find<RayCastingObjects>();
    if (babyCryConter == 1 && hub) {
        scene_elements::switchSource(*hub, kBabyCrying, true);
        // Shown again each time it runs out, for as long as the crying plays.
        Captions::show(scenes(), "caption.baby_cry");
    }
    // Rewritten on every stay call, so a distance set elsewhere is replaced while the player is
    // inside, unless this switch is changed from 1.
    if (reduceActDist4dog == 1) DogAttack::ActivationDistance = kActivationDistanceInArea;
    if (hub) {
        scene_elements::switchSource(*hub, kBackgroundMusic, false);
        scene_elements::switchSource(*hub, kAfterRecoverySound, false);
    }
    if (RayCastingObjects::swichsCounter == kGoldenKeyStep && Menu_S::level_Selectr == 2 &&
        dischndlrchanger == 1) {
        // Without this reset `discHandler` would grow on every call for as long as the player
        // stood here at that step.
        dischndlrchanger = 0;
        RayCastingObjects::discHandler += 1;
    }
}

void dogAreaAmb::OnTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    if (exitActiveDisCntrlr == 1) DogAttack::ActivationDistance = -1;
    if (auto* hub = scenes().find<RayCastingObjects>()) {
        // Stops the crying whatever `babyCryConter` holds; the switch itself is kept, so coming
        // back starts the crying again.
        scene_elements::switchSource(*hub, kBabyCrying, false);
        scene_elements::switchSource(*hub, kBackgroundMusic, true);
        scene_elements::switchSource(*hub, kAfterRecoverySound, true);
    }
}

} // namespace game
