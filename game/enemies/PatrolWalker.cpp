/*
 * Resolves a walker's current point and moves it one frame toward it.
 */
#include "enemies/PatrolWalker.h"

#include "engine/time/Time.h"

namespace game {

glm::vec3 PatrolWalker::GetCurrentDestination() const {
    return patrolPoints[std::size_t(patrolPointIndex)]->position();
}

bool PatrolWalker::stepTowardCurrentPoint() {
    // Both checks must come before `GetCurrentDestination`, which indexes the list and
    // dereferences the handle without checking either.
    if (patrolPointIndex < 0 || std::size_t(patrolPointIndex) >= patrolPoints.size()) return false;
    if (!patrolPoints[std::size_t(patrolPointIndex)]) return false;
    return patrol::stepToward(transform(), GetCurrentDestination(), patrolWalkSpeed, time().deltaTime(),
                              lastStep_);
}

} // namespace game
