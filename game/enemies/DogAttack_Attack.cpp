/*
 * Stages a catch and picks what follows it. Attack stops the hunter, brings in the camera and
 * sound that doggy calls for, and then takes one of three delayed routes: chapter 3 reloads its
 * scene, level 1 goes through LeftTriesUi and CheckIfTries, and otherwise ReversGameAtJial puts
 * the game back. tryLeftCounter ties the steps together, since Attack lowers it before the delayed
 * calls read it.
 */
#include "ads/GoogleAdMobController.h"
#include "ads/Hints.h"
#include "enemies/DogAttack.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

namespace game {

using namespace scene_elements;

namespace {

// Sources and devices of the chapter scene, by index.
constexpr std::size_t kPunchAndLaughSound = 4;
constexpr std::size_t kDogAttackSound = 7;
constexpr std::size_t kHiddenAtEnemyAttack = 12;

} // namespace

void DogAttack::Attack() {
    Events_Scripts* events = scenes().find<Events_Scripts>();
    auto* lookAt = scenes().find<RayCastingObjects>();
    if (RayCastingObjects::makeItFALSE == 0 && events) events->OnClick_DiscPopOut();
    if (auto* navigation = component<engine::NavMeshAgent>(model)) navigation->setSpeed(0.0f);
    if (events) {
        setActive(events->hitBlodImg, true);
        setActive(events->discOuter, false);
    }
    Events_Scripts::bloodScrnContr = 1;
    // Only the camera component is switched off, so LeftTriesUi can bring the view back by
    // enabling it again.
    setComponentEnabled<engine::Camera>(mainCam, false);
    if (lookAt) lookAt->Gui_OFF();
    if (doggy == 1) {
        switchSource(lookAt, kDogAttackSound, true);
        setComponentEnabled<engine::Camera>(dogAttackCam, true);
        if (auto* animation = component<engine::Animation>(model))
            animation->crossFade("attack 2", kAttackCrossFadeSeconds, true);
    }
    if (doggy == 0) enemyAttack(lookAt);
    // Chapter 3 leaves before the count below, so a catch there costs no try and asks for no
    // advertisement here.
    if (RayCastingObjects::makeItFALSE != 0) {
        invoke(&DogAttack::Chaper3Restart, kChapter3RestartSeconds);
        return;
    }
    RayCastingObjects::_2ndChapJailCont = 0;
    // Lowered before the delayed calls run, so they see the tries that remain: a count of 4
    // becomes 3, the value for which the jail code lays out its first replacement set.
    tryLeftCounter -= 1.0f;
    if (Menu_S::level_Selectr == 1) {
        invoke(&DogAttack::LeftTriesUi, kTriesUiDelaySeconds);
        setActive(gameCompScrpt, false);
        setComponentEnabled<engine::Text>(meter, true);
    } else {
        requestInterstitial();
        invoke(&DogAttack::ReversGameAtJial, kReversalDelaySeconds);
    }
    if (Hints* hints = scenes().find<Hints>())
        if (hints->finalDistTxt) hints->finalDistTxt->gameObject().setActive(false);
}

// The zombie-like enemy's punch, seen through its own camera, and its laugh two seconds on.
void DogAttack::enemyAttack(RayCastingObjects* lookAt) {
    // ReversGameAtJial reads this mark: when neither jail route applies, it reloads "Levels"
    // instead of restarting chapter 2.
    coughtAfterKeyFond = 1;
    switchSource(lookAt, kPunchAndLaughSound, true);
    if (lookAt) setActive(element(lookAt->all_ObjDevics, kHiddenAtEnemyAttack), false);
    setActive(mainCam, false);
    setActive(enmyAttackCam, true);
    if (auto* navigation = component<engine::NavMeshAgent>(model)) navigation->setSpeed(0.0f);
    playOnModel("Zombie Punching");
    invoke(&DogAttack::LoughingAinmChp2Coming, kLaughDelaySeconds);
}

void DogAttack::LoughingAinmChp2Coming() {
    if (auto* animation = gameObject().getComponent<engine::Animation>()) animation->play("Laughing");
}

void DogAttack::LeftTriesUi() {
    FadeManager::fadeIn = 1;
    setComponentEnabled<engine::Camera>(dogAttackCam, false);
    setComponentEnabled<engine::Camera>(mainCam, true);
    invoke(&DogAttack::CheckIfTries, kCheckTriesDelaySeconds);
}

void DogAttack::CheckIfTries() {
    requestInterstitial();
    // Attack has already taken this catch off: 2 tries before it leave 1 and show the tries
    // screen, while 1 leaves 0 and reloads the running scene.
    if (tryLeftCounter >= 1.0f) {
        setActive(tryScreenGui, true);
        GamePlay::counDownCntroler = 1;
    } else {
        scenes().loadScene(scenes().activeBuildIndex());
    }
}

void DogAttack::AD_ForAnotherChance() {
    // Set before the look-up, so the request is recorded even when no ad controller is found.
    counterGet2ndChnce = 1;
    if (auto* ads = scenes().find<GoogleAdMobController>()) ads->ShowRewardedAd_GoogleAdPriority();
}

void DogAttack::requestInterstitial() {
    if (auto* ads = scenes().find<GoogleAdMobController>()) ads->ShowInterstitialAd_GoogleAdPriority();
}

void DogAttack::CoughtAfterComingMons() {
    scenes().loadScene("Levels");
}

void DogAttack::Chaper3Restart() {
    scenes().loadScene("Chap3");
}

} // namespace game
