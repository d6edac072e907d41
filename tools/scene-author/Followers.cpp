#include "Followers.h"

namespace scene_author {

namespace {

// Where the baby lies in the cot, feet to the door.
constexpr Vec3 kCot{-13, 0, 22};
constexpr double kCotYaw = 90;

} // namespace

BabyRoom buildBabyRoom(Object& chapterRoot, CharacterPrefabs& prefabs) {
    Object& baby = character(chapterRoot, prefabs, "Baby", "Baby", kCot, kCotYaw, "CommobAnim");
    // No collider: a companion never blocks the look ray.
    Json& agent = baby.add("NavMeshAgent");
    agent["enabled"] = false;
    agent["speed"] = 2;
    agent["radius"] = 0.25;
    agent["height"] = 0.9;
    agent["stoppingDistance"] = 0.5;
    Json& follow = baby.add("childFollowScript2");
    follow["enabled"] = false;
    follow["theNPC"] = baby.id();
    follow["run"] = false;
    return {&baby};
}

Object& companionBoy(Object& parent, const std::string& name, Vec3 at, double yaw, CharacterPrefabs& prefabs) {
    Object& boy = character(parent, prefabs, "Boy", name, at, yaw, "Idle");
    boy.add("NPCPlayer_Follower")["theNPC"] = boy.id();
    return boy;
}

void followThePlayer(Object& companion, const Object& player) {
    companion.component("NPCPlayer_Follower")["thePlayer"] = player.id();
}

void lookByTouch(Object& player, const Object& touchField) {
    player.add("MyScript")["touchField"] = touchField.id();
}

} // namespace scene_author
