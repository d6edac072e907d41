#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

// A sample behaviour for the platform walkthrough: on Start it sends the object's NavMeshAgent to
// `target`, and logs when the agent has arrived.
class WalkTo : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> target;
    bool arrived = false;

    void Start() override;
    void Update() override;

private:
    bool walking_ = false;
};
