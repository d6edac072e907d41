#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

namespace engine {
class Animation;
class GameObject;
class NavMeshAgent;
} // namespace engine

namespace game {

// The baby following the player over the navigation mesh once the enemy is coming. Walking, it toddles
// after the player at 2 m/s and stops within 3 m; running, it hurries at 3 m/s but only after a player
// within 10 m.
class childFollowScript2 : public engine::Behaviour {
public:
    // Close enough to stop and idle.
    static constexpr float kStopDistance = 3.0f;
    // Beyond this a running follower has lost the player.
    static constexpr float kRunReach = 10.0f;
    static constexpr float kWalkSpeed = 2.0f;
    static constexpr float kRunSpeed = 3.0f;

    engine::Handle<engine::GameObject> thePlayer;
    engine::Handle<engine::GameObject> theNPC;
    engine::Handle<engine::NavMeshAgent> navMeshAgent;
    engine::Handle<engine::Animation> anim;
    bool run = false;

    void Start() override;
    void Update() override;

private:
    void walkAfter(glm::vec3 player, float distance);
    void runAfter(glm::vec3 player, float distance);
    void followAt(glm::vec3 player, float speed);
    void crossFade(const char* clip);
};

} // namespace game
