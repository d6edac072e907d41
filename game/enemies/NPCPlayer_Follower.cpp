#include "enemies/NPCPlayer_Follower.h"

#include "engine/anim/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace game {
namespace {

// The rotation whose forward (+Z) points along `direction`, upright.
glm::quat lookRotation(glm::vec3 direction) {
    direction = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (std::abs(glm::dot(direction, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = glm::normalize(glm::cross(up, direction));
    return glm::quat_cast(glm::mat3(right, glm::cross(direction, right), direction));
}

} // namespace

static const engine::ClassTable<NPCPlayer_Follower> followerTable("NPCPlayer_Follower", [](auto& t) {
    t.field("thePlayer", &NPCPlayer_Follower::thePlayer);
    t.field("theNPC", &NPCPlayer_Follower::theNPC);
    t.field("followSpeed", &NPCPlayer_Follower::followSpeed);
    t.field("targetDitance", &NPCPlayer_Follower::targetDitance);
    t.field("alloowedDist", &NPCPlayer_Follower::alloowedDist);
});

void NPCPlayer_Follower::Update() {
    const engine::GameObject* player = thePlayer.get();
    if (!player) return;
    const glm::vec3 target = player->transform().position();
    turnToPlayer(target);
    const engine::Physics physics(world());
    if (!physics.raycast(transform().position(), transform().forward(), engine::Physics::kInfinity, layser))
        return;
    targetDitance = layser.distance;
    if (targetDitance >= alloowedDist)
        walkToward(target);
    else
        stand();
}

// The turn aims from the model, which may stand off the companion's own origin, and keeps only the yaw.
void NPCPlayer_Follower::turnToPlayer(glm::vec3 player) {
    const engine::GameObject* model = theNPC.get();
    const glm::vec3 from = model ? model->transform().position() : transform().position();
    if (glm::distance(from, player) < 1e-4f) return;
    const glm::quat turned = glm::slerp(transform().rotation(), lookRotation(player - from),
                                        std::min(1.0f, kTurnRate * time().deltaTime()));
    transform().setRotation(turned);
    transform().setEulerAngles({0.0f, transform().eulerAngles().y, 0.0f});
}

// The companion walks on its own floor: a player upstairs or down in the cellar draws it across the room,
// never up into the air or down through the floor.
void NPCPlayer_Follower::walkToward(glm::vec3 player) {
    followSpeed = kWalkStep;
    playOnModel("Walking");
    const glm::vec3 from = transform().position();
    const glm::vec3 toPlayer{player.x - from.x, 0.0f, player.z - from.z};
    const float distance = glm::length(toPlayer);
    transform().setPosition(distance <= followSpeed ? from + toPlayer
                                                    : from + toPlayer / distance * followSpeed);
}

void NPCPlayer_Follower::stand() {
    followSpeed = 0.0f;
    playOnModel("Idle");
}

void NPCPlayer_Follower::playOnModel(const char* clip) {
    engine::GameObject* model = theNPC.get();
    if (!model) return;
    if (auto* animation = model->getComponent<engine::Animation>()) animation->play(clip);
}

} // namespace game
