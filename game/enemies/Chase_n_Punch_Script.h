#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

// Chapter 1's chase-and-punch cut-scene at the first door: the runner of "EnemySelection" runs forward while
// the chase camera looks at it and glides toward a follow point; after three seconds it stops with a punch,
// and laughs a moment later. The punch's sound and the player's fall keep the capture sequence's own clock.
class Chase_n_Punch_Script : public engine::Behaviour {
public:
    static constexpr float kRunSpeed = 1.5f;
    static constexpr float kCameraGlideRate = 3.0f;
    static constexpr float kRunSeconds = 3.0f;
    static constexpr float kLaughDelaySeconds = 1.5f;
    static constexpr float kPunchFadeSeconds = 0.1f;

    // 1 while the runner runs and the camera follows.
    static inline int camlerpCont = 0;
    // By "EnemySelection" (elements 1 to 3); element 0 belongs to no selection.
    std::vector<engine::Handle<engine::GameObject>> enemyRunners;
    // Where the chase camera glides to, and what it looks at, per selection.
    std::vector<engine::Handle<engine::GameObject>> enemylerpoint;
    std::vector<engine::Handle<engine::GameObject>> enemylookPont;

    void Start() override;
    void Update() override;

    void Enable_CameraLerp();
    // Scheduled steps of the cut-scene.
    void StoppingAndPunching();
    void Hahaha();
    // The camera rides on the runner, whatever the selection; for an animation event of the scene.
    void EnablingPunchHitCamAnim();

private:
    int selection() const;
    engine::GameObject* chaseCamera() const;
};

} // namespace game
