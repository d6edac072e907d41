#pragma once

#include "enemies/PatrolStep.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace game {

// What every walker of the game shares: its points, its speed, whether it walks or waits, and the step
// toward its current point. The walkers differ in what they do on arrival and past their last point.
class PatrolWalker : public engine::Behaviour {
public:
    enum class PatrolBehaviorState { MovingToNextPatrolPoint = 0, WaitingForNextMove = 1 };

    std::vector<engine::Handle<engine::Transform>> patrolPoints;
    float patrolWalkSpeed = 0.0f;
    PatrolBehaviorState patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    int patrolPointIndex = 0;
    float timeToWaitBeforeNextMove = 0.0f;

    glm::vec3 GetCurrentDestination() const;

protected:
    // One frame's step toward the current point: true on arrival. Past the last point, or toward a point
    // that is gone, the walker stays where it is.
    bool stepTowardCurrentPoint();

private:
    patrol::StepMemory lastStep_;
};

} // namespace game

template <> struct engine::EnumNames<game::PatrolWalker::PatrolBehaviorState> {
    using State = game::PatrolWalker::PatrolBehaviorState;
    static constexpr std::pair<State, const char*> names[] = {
        {State::MovingToNextPatrolPoint, "MovingToNextPatrolPoint"},
        {State::WaitingForNextMove, "WaitingForNextMove"}};
};
