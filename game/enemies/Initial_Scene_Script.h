#pragma once

#include "enemies/PatrolWalker.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace game {

// A walker that walks its points once. In chapter 1 it is the intro walk: it switches the intro cameras as
// it leaves points 4 and 8 and ends the intro as if skipped. In chapter 2 it walks the hunter in and hands
// it over to wandering and attacking.
class Initial_Scene_Script : public PatrolWalker {
public:
    static constexpr float kWalkSpeed = 2.0f;
    // The intro's camera switches happen as the walker leaves these points.
    static constexpr int kFirstCameraSwitchPoint = 4;
    static constexpr int kSecondCameraSwitchPoint = 8;

    void Start() override;
    void Update() override;

    void UpdateMovingToNextPatrolPoint();
    void UpdateWaitingForNextMove();
    void ChooseNextDestination();
    void PlayEnmyRandomMove();
    // The skip ends chapter 1's intro walk here, so that the walker does not end the intro a second time at
    // its last point. Chapter 2's walk-in is left to run: it hands the hunter over to the hunt.
    void StopIntroWalk();

private:
    void switchOffGravity();
    void endIntro();
    void handOverToHunt();
    void switchIntroCamera(std::size_t from, std::size_t to);
};

} // namespace game
