/*
 * Drives a walker along its points with a two-state machine and, after the last point, ends the
 * intro or starts the hunt. Update runs either the walking or the waiting step; arrival leads to
 * waiting, and the end of the wait calls ChooseNextDestination, which advances the index and picks
 * the outcome by Menu_S::level_Selectr. Both endings disable this component, so the walk does not
 * go on. The hunt's ending then has PlayEnmyRandomMove switch on the components that take over the
 * same object.
 */
#include "enemies/Initial_Scene_Script.h"

#include "enemies/DogAttack.h"
#include "enemies/randommove.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

namespace game {
namespace {

using namespace scene_elements;

constexpr std::size_t kIntroSound = 0;
// The skip's argument: 1 also asks for an interstitial.
constexpr int kSkipWithAd = 1;

} // namespace

void Initial_Scene_Script::Start() {
    patrolWalkSpeed = kWalkSpeed;
    patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    patrolPointIndex = 0;
    // Below zero from the start and not raised again here, so a walker leaves a point on its first
    // waiting frame unless it is held.
    timeToWaitBeforeNextMove = -1.0f;
}

void Initial_Scene_Script::Update() {
    switchOffGravity();
    if (patrolBehaviorState == PatrolBehaviorState::WaitingForNextMove)
        UpdateWaitingForNextMove();
    else if (patrolBehaviorState == PatrolBehaviorState::MovingToNextPatrolPoint)
        UpdateMovingToNextPatrolPoint();
}

void Initial_Scene_Script::switchOffGravity() {
    // Repeated each frame, so gravity switched on elsewhere lasts no longer than the next Update.
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->setUseGravity(false);
}

void Initial_Scene_Script::UpdateMovingToNextPatrolPoint() {
    if (stepTowardCurrentPoint()) patrolBehaviorState = PatrolBehaviorState::WaitingForNextMove;
}

// Chapter 3 holds its walkers at their first point.
void Initial_Scene_Script::UpdateWaitingForNextMove() {
    // The hold comes before the countdown, so the timer stands still until makeItFALSE is 0 again.
    if (RayCastingObjects::makeItFALSE != 0) return;
    timeToWaitBeforeNextMove -= time().deltaTime();
    if (timeToWaitBeforeNextMove < 0.0f) {
        ChooseNextDestination();
        patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    }
}

// Leaving points 4 and 8 switches cameras in place of the end test, so an intro list must not end there.
void Initial_Scene_Script::ChooseNextDestination() {
    const int left = patrolPointIndex;
    patrolPointIndex = left + 1;
    // With 12 points, leaving point 11 makes the index 12, which is past the end.
    const bool lastPoint = std::size_t(patrolPointIndex) >= patrolPoints.size();
    if (Menu_S::level_Selectr == 1) {
        if (left == kFirstCameraSwitchPoint)
            switchIntroCamera(0, 1);
        else if (left == kSecondCameraSwitchPoint)
            switchIntroCamera(1, 2);
        else if (lastPoint)
            endIntro();
        return;
    }
    if (lastPoint) handOverToHunt();
}

void Initial_Scene_Script::switchIntroCamera(std::size_t from, std::size_t to) {
    Events_Scripts* events = scenes().find<Events_Scripts>();
    if (!events) return;
    // The old camera goes off first, so this switch never has both on together.
    setComponentEnabled<engine::Camera>(element(events->camSwicthes, from), false);
    setComponentEnabled<engine::Camera>(element(events->camSwicthes, to), true);
}

void Initial_Scene_Script::endIntro() {
    // Disabled before the skip is called, so that no later Update walks on with the index past the
    // end.
    setEnabled(false);
    if (auto* lookAt = scenes().find<RayCastingObjects>())
        if (engine::AudioSource* introSound = element(lookAt->allMusicSources, kIntroSound))
            introSound->setEnabled(false);
    FadeManager::fadeIn = 1;
    if (Events_Scripts* events = scenes().find<Events_Scripts>()) events->Onclick_Skip(kSkipWithAd);
}

void Initial_Scene_Script::handOverToHunt() {
    // Both flags are set before PlayEnmyRandomMove enables DogAttack, so they are in place when it
    // starts to run.
    DogAttack::coughtAfterKeyFond = 1;
    DogAttack::coughtAftComing = 1;
    if (DogAttack* hunter = scenes().find<DogAttack>()) setActive(hunter->dogAttackCam, false);
    // The walk has to stop here, or it and the navigation agent would both move the same object.
    setEnabled(false);
    PlayEnmyRandomMove();
}

void Initial_Scene_Script::PlayEnmyRandomMove() {
    engine::GameObject& walker = gameObject();
    setComponentEnabled<engine::CapsuleCollider>(&walker, true);
    setComponentEnabled<engine::NavMeshAgent>(&walker, true);
    setComponentEnabled<randommove>(&walker, true);
    setComponentEnabled<DogAttack>(&walker, true);
}

void Initial_Scene_Script::StopIntroWalk() {
    if (Menu_S::level_Selectr == 1) setEnabled(false);
}

// The fields are inherited from PatrolWalker and registered here under this class. The strings are
// separate from the C++ names, so renaming a member leaves its registered name unchanged.
static const engine::ClassTable<Initial_Scene_Script> initialSceneTable("Initial_Scene_Script", [](auto& t) {
    t.field("patrolPoints", &Initial_Scene_Script::patrolPoints);
    t.field("patrolWalkSpeed", &Initial_Scene_Script::patrolWalkSpeed);
    t.field("patrolBehaviorState", &Initial_Scene_Script::patrolBehaviorState);
    t.field("patrolPointIndex", &Initial_Scene_Script::patrolPointIndex);
    t.field("timeToWaitBeforeNextMove", &Initial_Scene_Script::timeToWaitBeforeNextMove);

    t.method("UpdateMovingToNextPatrolPoint", &Initial_Scene_Script::UpdateMovingToNextPatrolPoint);
    t.method("UpdateWaitingForNextMove", &Initial_Scene_Script::UpdateWaitingForNextMove);
    t.method("ChooseNextDestination", &Initial_Scene_Script::ChooseNextDestination);
    t.method("PlayEnmyRandomMove", &Initial_Scene_Script::PlayEnmyRandomMove);
    t.method("StopIntroWalk", &Initial_Scene_Script::StopIntroWalk);
});

} // namespace game
