#include "ads/ResumeAfterFailed.h"

#include "ads/GoogleAdMobController.h"
#include "enemies/DogAttack.h"
#include "enemies/randommove.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

namespace game {

using namespace scene_elements;

namespace {
const engine::ClassTable<ResumeAfterFailed> resumeTable("ResumeAfterFailed", [](auto& t) {
    t.field("enemySplitCam", &ResumeAfterFailed::enemySplitCam);
    t.field("enemySnoringFallCam", &ResumeAfterFailed::enemySnoringFallCam);
    t.field("no_vedio_availbe", &ResumeAfterFailed::no_vedio_availbe);
    t.classField("RewardShow", &ResumeAfterFailed::RewardShow);
    t.classField("countdown_bool", &ResumeAfterFailed::countdown_bool);
    t.method("RewardVideo", &ResumeAfterFailed::RewardVideo);
    t.method("OnCLiclvedio_button", &ResumeAfterFailed::OnCLiclvedio_button);
    t.method("OnclickResumeAfterFailed", &ResumeAfterFailed::OnclickResumeAfterFailed);
    t.method("OnclickEnableEnemy", &ResumeAfterFailed::OnclickEnableEnemy);
});
} // namespace

void ResumeAfterFailed::Start() {
    RewardShow = false;
    countdown_bool = 0;
}

// A video already asked for and not yet granted is not asked for again: the screen says there is none.
void ResumeAfterFailed::RewardVideo() {
    if (countdown_bool != 0) {
        setActive(no_vedio_availbe, true);
        invoke(&ResumeAfterFailed::OnCLiclvedio_button, kNoVideoMessageSeconds);
        return;
    }
    countdown_bool = 1;
    if (auto* ads = scenes().find<GoogleAdMobController>()) ads->ShowRewardedAd_GoogleAdPriority();
}

void ResumeAfterFailed::OnCLiclvedio_button() {
    setActive(no_vedio_availbe, false);
    RewardShow = false;
}

void ResumeAfterFailed::OnclickResumeAfterFailed() {
    engine::Log::info("this is it!!!");
    GamePlay::counDownCntroler = 0;
    GamePlay::countDown = DogAttack::kCountdownStart;
    FadeManager::fadeOut = 1;
    DogAttack* hunter = scenes().find<DogAttack>();
    if (!hunter) return;
    // Left behind, the tries screen would cover the play the player paid to go back to.
    setActive(hunter->tryScreenGui, false);
    // A chapter-2 capture has already taken the player to the jail: resuming there without the reversal
    // would leave the next try's objects out and the golden key's copy unplaced.
    if (RayCastingObjects::_2ndChapJailCont == 1) {
        hunter->ReversGameAtJial();
        return;
    }
    resumeInPlace(*hunter);
}

void ResumeAfterFailed::resumeInPlace(DogAttack& hunter) {
    playClip(hunter.model.get(), "Idle");
    setComponentEnabled<engine::Camera>(hunter.mainCam, true);
    if (auto* hub = scenes().find<RayCastingObjects>()) hub->Gui_ON();
    setComponentEnabled<DogAttack>(hunter.model, false);
    disarmed_ = hunter.model;
    if (Events_Scripts* events = scenes().find<Events_Scripts>()) setActive(events->discOuter, true);
    setComponentEnabled<engine::Camera>(hunter.dogAttackCam, false);
    invoke(&ResumeAfterFailed::OnclickEnableEnemy, kDisarmedSeconds);
}

void ResumeAfterFailed::OnclickEnableEnemy() {
    DogAttack::attackDist = kRearmedAttackDistance;
    setComponentEnabled<randommove>(disarmed_, true);
    setComponentEnabled<DogAttack>(disarmed_, true);
}

} // namespace game
