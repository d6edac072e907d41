#pragma once

#include "enemies/PatrolWalker.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace game {

// A walker that loops its patrol points for ever: chapter 3's rolling barrel, which also spins while
// `rollerConter` is 1.
class PatrolBehaviorNew : public PatrolWalker {
public:
    static constexpr float kWalkSpeed = 2.0f;
    // A fixed turn per frame, so the spin follows the frame rate.
    static constexpr float kBarrelSpinDegreesPerFrame = 9.0f;

    // 1: spin chapter 3's barrel.
    static inline int rollerConter = 0;

    void Start() override;
    void Update() override;

    void UpdateMovingToNextPatrolPoint();
    void UpdateWaitingForNextMove();
    void ChooseNextDestination();

private:
    void spinBarrel();
};

} // namespace game
