/*
 * Walks a menu character along its points with random clips, then brings up the menu view. Update
 * alternates between walking and waiting, and ChooseNextDestination moves the index on or, past
 * the last point, sets the connecting panel and schedules Setting_GUi_Up. OnclickSkip4Menu reaches
 * the same end without the delay and also puts away the enemy, the chase sound and the skip
 * button. Start calls it as its last step, so the menu view is set up at once. Menu_S carries the
 * shared panel state, and its object is looked up afresh each time.
 */
#include "enemies/PatrolBehavior.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

namespace game {

using namespace scene_elements;

void PatrolBehavior::Start() {
    // These assignments replace any values the fields held before Start. With both delays at 0 the
    // draw gives 0, and the first waiting frame in which time passes ends the wait.
    delayAtPatrolPointMin = 0.0f;
    delayAtPatrolPointMax = 0.0f;
    patrolWalkSpeed = 2.0f;
    // Has to be found before OnclickSkip4Menu below, whose showMenuView moves this camera.
    mainCam = scenes().findWithTag("MainCamera");
    patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    patrolPointIndex = 0;
    timeToWaitBeforeNextMove = -1.0f;
    PlayRandomWalkAnimation();
    OnclickSkip4Menu();
}

void PatrolBehavior::Update() {
    switchOffGravity();
    if (patrolBehaviorState == PatrolBehaviorState::WaitingForNextMove)
        UpdateWaitingForNextMove();
    else if (patrolBehaviorState == PatrolBehaviorState::MovingToNextPatrolPoint)
        UpdateMovingToNextPatrolPoint();
}

void PatrolBehavior::switchOffGravity() {
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->setUseGravity(false);
}

void PatrolBehavior::UpdateMovingToNextPatrolPoint() {
    // Past the last point the walk is over and the walker stays where it is.
    if (stepTowardCurrentPoint()) {
        patrolBehaviorState = PatrolBehaviorState::WaitingForNextMove;
        timeToWaitBeforeNextMove = engine::Random::range(delayAtPatrolPointMin, delayAtPatrolPointMax);
    }
}

void PatrolBehavior::UpdateWaitingForNextMove() {
    timeToWaitBeforeNextMove -= time().deltaTime();
    if (timeToWaitBeforeNextMove < 0.0f) {
        ChooseNextDestination();
        patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    }
}

void PatrolBehavior::ChooseNextDestination() {
    patrolPointIndex += 1;
    // With 3 points, leaving point 2 makes the index 3: the walk ends here and no new clip is
    // picked.
    if (std::size_t(patrolPointIndex) >= patrolPoints.size()) {
        setActive(runners, false);
        Menu_S::MenuItemCounter = Menu_S::kConnectingPanel;
        showMenuView();
        // The delay leaves kConnectingPanel in MenuItemCounter for a while before Setting_GUi_Up
        // puts back 0.
        invoke(&PatrolBehavior::Setting_GUi_Up, kMainPanelDelaySeconds);
        return;
    }
    PlayRandomWalkAnimation();
}

void PatrolBehavior::PlayRandomWalkAnimation() {
    if (patrolWalkAnimationList.empty()) return;
    // Relies on the integer range leaving out its upper bound: with 4 clips the picks are 0 to 3,
    // and a 4 would read past the end.
    int pick = engine::Random::range(0, int(patrolWalkAnimationList.size()));
    if (auto* player = gameObject().getComponent<engine::Animation>())
        player->crossFade(patrolWalkAnimationList[std::size_t(pick)].name, kWalkCrossFadeSeconds, true);
}

// The see-saw and the wide camera view that the menu shows once the characters have gone.
void PatrolBehavior::showMenuView() {
    setActive(seeSaw, true);
    // Copies only the position: the camera keeps its rotation, and stays put if either object is
    // absent.
    if (mainCam && cam2ndPos) mainCam->transform().setPosition(cam2ndPos->transform().position());
}

void PatrolBehavior::OnclickSkip4Menu() {
    setActive(runners, false);
    // Setting_GUi_Up overwrites this with 0 before the method returns, so the panel value does not
    // outlast the call.
    Menu_S::MenuItemCounter = Menu_S::kConnectingPanel;
    showMenuView();
    Menu_S::cnnctNetBarContr = 0;
    if (Menu_S* controller = scenes().find<Menu_S>()) {
        setActive(controller->child, false);
        if (controller->enemy && atSkipViewPoint)
            controller->enemy->transform().setPosition(atSkipViewPoint->transform().position());
        setActive(controller->enemy, false);
        setActive(controller->skipBtnAtMenu, false);
        // The chase sound goes off before Setting_GUi_Up turns on GameMusic, so the two do not
        // overlap.
        if (controller->chasingSondSrce)
            if (auto* chaseSound = controller->chasingSondSrce->getComponent<engine::AudioSource>())
                chaseSound->setEnabled(false);
    }
    Setting_GUi_Up();
    oneTimeDemo = 1;
}

// Shared end of both routes: ChooseNextDestination reaches it through invoke, the skip directly.
// The skip has already hidden the button, but the walk has not, so it is hidden here too.
void PatrolBehavior::Setting_GUi_Up() {
    Menu_S::MenuItemCounter = 0;
    if (Menu_S* controller = scenes().find<Menu_S>()) {
        setActive(controller->skipBtnAtMenu, false);
        if (controller->GameMusic) controller->GameMusic->setEnabled(true);
    }
}

static const engine::ClassTable<PatrolBehavior> patrolTable("PatrolBehavior", [](auto& t) {
    t.field("runners", &PatrolBehavior::runners);
    t.field("mainCam", &PatrolBehavior::mainCam);
    t.field("cam2ndPos", &PatrolBehavior::cam2ndPos);
    t.field("seeSaw", &PatrolBehavior::seeSaw);
    t.field("atSkipViewPoint", &PatrolBehavior::atSkipViewPoint);
    t.field("patrolPoints", &PatrolBehavior::patrolPoints);
    t.field("patrolWalkSpeed", &PatrolBehavior::patrolWalkSpeed);
    t.field("patrolWalkAnimationList", &PatrolBehavior::patrolWalkAnimationList);
    t.field("delayAtPatrolPointMin", &PatrolBehavior::delayAtPatrolPointMin);
    t.field("delayAtPatrolPointMax", &PatrolBehavior::delayAtPatrolPointMax);
    t.field("patrolBehaviorState", &PatrolBehavior::patrolBehaviorState);
    t.field("patrolPointIndex", &PatrolBehavior::patrolPointIndex);
    // These two go in through classField because they belong to the class and not to one walker.
    t.classField("oneTimeDemo", &PatrolBehavior::oneTimeDemo);
    t.classField("oneTimeAd", &PatrolBehavior::oneTimeAd);
    t.field("timeToWaitBeforeNextMove", &PatrolBehavior::timeToWaitBeforeNextMove);

    t.method("UpdateMovingToNextPatrolPoint", &PatrolBehavior::UpdateMovingToNextPatrolPoint);
    t.method("UpdateWaitingForNextMove", &PatrolBehavior::UpdateWaitingForNextMove);
    t.method("ChooseNextDestination", &PatrolBehavior::ChooseNextDestination);
    t.method("PlayRandomWalkAnimation", &PatrolBehavior::PlayRandomWalkAnimation);
    t.method("OnclickSkip4Menu", &PatrolBehavior::OnclickSkip4Menu);
    t.method("Setting_GUi_Up", &PatrolBehavior::Setting_GUi_Up);
});

} // namespace game
