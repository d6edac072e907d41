#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

// Lets a hunter wander: whenever its navigation agent has no path, it sets out for a random reachable point
// nearby. Its `DogAttack` sets the walking speed.
class randommove : public engine::Behaviour {
public:
    static constexpr float kWanderRadius = 50.0f;
    // Wandering keeps to the first navigation area.
    static constexpr int kWanderAreaMask = 1;

    // The object's own agent, looked up on first use.
    engine::Handle<engine::NavMeshAgent> m_Agent;

    void FixedUpdate() override;

    void RandomBot();
    engine::NavMeshAgent* Agent();
};

} // namespace game
