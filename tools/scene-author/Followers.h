#pragma once

#include "Characters.h"
#include "SceneBuilder.h"

namespace scene_author {

// The baby in the garden annex (chapter 2). It cries in its cot until the enemy comes; then its agent and
// its following are switched on and it toddles after the player.
struct BabyRoom {
    Object* baby = nullptr;
};
BabyRoom buildBabyRoom(Object& chapterRoot, CharacterPrefabs& prefabs);

// A boy who turns to the player and walks up while there is room ahead of him (the second boy in the
// chapter-1 jail); the player is set with followThePlayer once it is built.
Object& companionBoy(Object& parent, const std::string& name, Vec3 at, double yaw, CharacterPrefabs& prefabs);
void followThePlayer(Object& companion, const Object& player);

// The player's look by the on-screen look area.
void lookByTouch(Object& player, const Object& touchField);

} // namespace scene_author
