#include "Followers.h"

#include "Geometry.h"

namespace scene_author {

namespace {

// Where the baby lies in the cot, feet to the door.
constexpr Vec3 kCot{-13, 0, 22};
constexpr double kCotYaw = 90;
constexpr Color kPaintedWood{0.55, 0.5, 0.42, 1};
constexpr Color kMattress{0.45, 0.55, 0.65, 1};

// A cot 1.2 x 0.8 m with its mattress 0.8 m up, the baby's "CommobAnim" lies on; barred sides above it. The
// solid base is what the walkers go round and the look ray stops on.
void cot(Object& parent) {
    Object& c = parent.child("Cot").at(kCot);
    box(c, "Base", {0, 0.35, 0}, {1.2, 0.7, 0.8}, kPaintedWood);
    shape(c, "Mattress", "box", {0, 0.75, 0}, {1.16, 0.1, 0.76}, kMattress);
    for (int x : {-1, 1})
        for (int z : {-1, 1})
            shape(c, "Post " + std::to_string((x + 1) + (z + 1) / 2), "box", {0.58 * x, 0.85, 0.38 * z},
                  {0.05, 0.7, 0.05}, kPaintedWood);
    for (int z : {-1, 1}) {
        const std::string side = z < 0 ? "South" : "North";
        shape(c, side + " Rail", "box", {0, 1.18, 0.38 * z}, {1.16, 0.04, 0.04}, kPaintedWood);
        for (int bar = 0; bar < 9; ++bar)
            shape(c, side + " Bar " + std::to_string(bar + 1), "box", {-0.48 + 0.12 * bar, 0.99, 0.38 * z},
                  {0.02, 0.36, 0.02}, kPaintedWood);
    }
    for (int x : {-1, 1})
        shape(c, (x < 0 ? "Head" : "Foot") + std::string(" Board"), "box", {0.58 * x, 1.0, 0},
              {0.03, 0.4, 0.72}, kPaintedWood);
}

} // namespace

BabyRoom buildBabyRoom(Object& chapterRoot, CharacterPrefabs& prefabs) {
    cot(chapterRoot);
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

Object& companionBoy(Object& parent, const std::string& name, Vec3 at, double yaw,
                     CharacterPrefabs& prefabs) {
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
