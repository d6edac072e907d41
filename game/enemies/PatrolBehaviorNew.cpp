/*
 * Drives a walker round its patrol points with a two-state machine that runs once per frame. The
 * moving state steps toward the current point and hands over on arrival; the waiting state runs
 * the timer down, picks the next point and hands back. The barrel spin is separate from both and
 * depends only on the class-wide `rollerConter`.
 */
#include "enemies/PatrolBehaviorNew.h"

#include "chapters/Chapter3Handler.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"

namespace game {

void PatrolBehaviorNew::Start() {
    patrolWalkSpeed = kWalkSpeed;
    patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    patrolPointIndex = 0;
    // A negative timer makes the first check in the waiting state pass, and nothing in this class
    // raises it again, so a stop lasts a single update.
    timeToWaitBeforeNextMove = -1.0f;
}

void PatrolBehaviorNew::Update() {
    if (rollerConter == 1) spinBarrel();
    if (patrolBehaviorState == PatrolBehaviorState::WaitingForNextMove)
        UpdateWaitingForNextMove();
    else if (patrolBehaviorState == PatrolBehaviorState::MovingToNextPatrolPoint)
        UpdateMovingToNextPatrolPoint();
}

void PatrolBehaviorNew::spinBarrel() {
    // The object turned is the chapter handler's barrel, not this walker's own transform; without
    // a handler or barrel the frame passes with no spin.
    if (Chapter3Handler* handler = scenes().find<Chapter3Handler>())
        if (handler->barrel)
            handler->barrel->transform().rotate(glm::vec3(0.0f, 0.0f, kBarrelSpinDegreesPerFrame));
}

void PatrolBehaviorNew::UpdateMovingToNextPatrolPoint() {
    if (stepTowardCurrentPoint()) patrolBehaviorState = PatrolBehaviorState::WaitingForNextMove;
}

void PatrolBehaviorNew::UpdateWaitingForNextMove() {
    timeToWaitBeforeNextMove -= time().deltaTime();
    if (timeToWaitBeforeNextMove < 0.0f) {
        ChooseNextDestination();
        patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    }
}

void PatrolBehaviorNew::ChooseNextDestination() {
    patrolPointIndex += 1;
    // With three points the index runs 0, 1, 2 and then 3 wraps to 0. An empty list also gives 0.
    if (std::size_t(patrolPointIndex) >= patrolPoints.size()) patrolPointIndex = 0;
}

static const engine::ClassTable<PatrolBehaviorNew> patrolNewTable("PatrolBehaviorNew", [](auto& t) {
    t.field("patrolPoints", &PatrolBehaviorNew::patrolPoints);
    t.field("patrolWalkSpeed", &PatrolBehaviorNew::patrolWalkSpeed);
    t.field("patrolBehaviorState", &PatrolBehaviorNew::patrolBehaviorState);
    t.field("patrolPointIndex", &PatrolBehaviorNew::patrolPointIndex);
    t.field("timeToWaitBeforeNextMove", &PatrolBehaviorNew::timeToWaitBeforeNextMove);
    t.classField("rollerConter", &PatrolBehaviorNew::rollerConter);

    t.method("UpdateMovingToNextPatrolPoint", &PatrolBehaviorNew::UpdateMovingToNextPatrolPoint);
    t.method("UpdateWaitingForNextMove", &PatrolBehaviorNew::UpdateWaitingForNextMove);
    t.method("ChooseNextDestination", &PatrolBehaviorNew::ChooseNextDestination);
});

} // namespace game
