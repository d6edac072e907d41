#pragma once

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Routine.h"

#include <memory>
#include <string>

namespace game {

class RayCastingObjects;

// Watches one marked object (tagged "Suspense", its child 1 named `objCode`) with a look ray of its own.
// Looking at it shows this instance's hand prompt; a tap makes it vanish in a burst while the camera
// shakes. Several instances watch different objects, each by its own code.
class SuddenSuspence : public engine::Behaviour {
public:
    static constexpr float kLookRange = 5.0f;
    static constexpr float kShakeSeconds = 3.0f;
    static constexpr float kBurstLifetime = 8.0f;
    static constexpr float kObjectLifetime = 9.0f;

    std::shared_ptr<const engine::Prefab> partclEffct;
    engine::Handle<engine::GameObject> handUi;
    std::string objCode;
    // The latest look ray's hit: what a tap on the prompt acts on.
    engine::RaycastHit hit;
    engine::Handle<RayCastingObjects> rayCstObj;

    void Start() override;
    void Update() override;
    void CallSuspense();
    engine::Routine SuspenseCreating();

private:
    void castLookRay();
    void updatePrompt();
    void setShaking(bool shaking);
};

} // namespace game
