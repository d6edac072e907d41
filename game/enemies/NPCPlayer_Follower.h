#pragma once

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

// A companion who keeps turning to the player and walks closer, on its own floor, while there is room in
// front of it. Its step is a fixed length per frame, so it walks faster at a higher frame rate.
class NPCPlayer_Follower : public engine::Behaviour {
public:
    static constexpr float kWalkStep = 0.05f;
    // How quickly it turns to the player, per second.
    static constexpr float kTurnRate = 3.0f;

    engine::Handle<engine::GameObject> thePlayer;
    // The companion's model, with "Walking" and "Idle".
    engine::Handle<engine::GameObject> theNPC;
    float followSpeed = 0.0f;
    float targetDitance = 0.0f;
    float alloowedDist = 2.0f;
    engine::RaycastHit layser;

    void Update() override;

private:
    void turnToPlayer(glm::vec3 player);
    void walkToward(glm::vec3 player);
    void stand();
    void playOnModel(const char* clip);
};

} // namespace game
