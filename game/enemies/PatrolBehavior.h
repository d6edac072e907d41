#pragma once

#include "enemies/PatrolWalker.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace game {

// A background character of the menu scene walking its patrol points; its start-up runs the menu's skip,
// which hides both characters and brings up the main panel at once.
class PatrolBehavior : public PatrolWalker {
public:
    static constexpr float kWalkCrossFadeSeconds = 0.2f;
    static constexpr float kMainPanelDelaySeconds = 5.0f;

    engine::Handle<engine::GameObject> runners;
    engine::Handle<engine::GameObject> mainCam;
    engine::Handle<engine::GameObject> cam2ndPos;
    engine::Handle<engine::GameObject> seeSaw;
    engine::Handle<engine::GameObject> atSkipViewPoint;
    std::vector<engine::AnimationClip> patrolWalkAnimationList;
    float delayAtPatrolPointMin = 0.0f;
    float delayAtPatrolPointMax = 0.0f;
    static inline int oneTimeDemo = 0;
    static inline int oneTimeAd = 0;

    void Start() override;
    void Update() override;

    void UpdateMovingToNextPatrolPoint();
    void UpdateWaitingForNextMove();
    void ChooseNextDestination();
    void PlayRandomWalkAnimation();
    void OnclickSkip4Menu();
    void Setting_GUi_Up();

private:
    void switchOffGravity();
    void showMenuView();
};

} // namespace game
