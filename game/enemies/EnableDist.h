#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// A volume that arms the hunters for a few seconds when the player walks in. In chapter 3 the swinging
// pendulum passing through it drags the monster to `enemyDragPlace` and sets off the drop that follows.
class EnableDist : public engine::Behaviour {
public:
    static constexpr int kArmedDistance = 3;
    static constexpr float kArmedSeconds = 3.0f;

    // Where chapter 3's monster is put when the pendulum reaches this volume.
    engine::Handle<engine::Transform> enemyDragPlace;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ReduceDistance();

private:
    void onPendulum();

    // The pendulum's pass runs the drop once: a second pass during its fade would start another.
    bool pendulumDropped_ = false;
};

} // namespace game
