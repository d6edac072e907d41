#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace game {

// A walker that loops its patrol points for ever: chapter 3's rolling barrel, which also spins while
// `rollerConter` is 1.
class PatrolBehaviorNew : public engine::Behaviour {
public:
    enum class PatrolBehaviorState { MovingToNextPatrolPoint = 0, WaitingForNextMove = 1 };

    static constexpr float kWalkSpeed = 2.0f;
    // A fixed turn per frame, so the spin follows the frame rate.
    static constexpr float kBarrelSpinDegreesPerFrame = 9.0f;

    std::vector<engine::Handle<engine::Transform>> patrolPoints;
    float patrolWalkSpeed = 0.0f;
    PatrolBehaviorState patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    int patrolPointIndex = 0;
    float timeToWaitBeforeNextMove = 0.0f;
    // 1: spin chapter 3's barrel.
    static inline int rollerConter = 0;

    void Start() override;
    void Update() override;

    void UpdateMovingToNextPatrolPoint();
    void UpdateWaitingForNextMove();
    glm::vec3 GetCurrentDestination() const;
    void ChooseNextDestination();

private:
    void spinBarrel();
};

} // namespace game

template <> struct engine::EnumNames<game::PatrolBehaviorNew::PatrolBehaviorState> {
    using State = game::PatrolBehaviorNew::PatrolBehaviorState;
    static constexpr std::pair<State, const char*> names[] = {
        {State::MovingToNextPatrolPoint, "MovingToNextPatrolPoint"},
        {State::WaitingForNextMove, "WaitingForNextMove"}};
};
