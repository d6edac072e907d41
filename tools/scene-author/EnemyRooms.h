#pragma once

#include "Characters.h"
#include "Devices.h"
#include "SceneBuilder.h"

namespace scene_author {

// Chapter 1's door-1 chase: the runner of each enemy variant in the hall, with the chase camera's follow and
// look points. Fills all_ObjDevics 13, 16 and 17.
Object& buildDoorOneChase(Object& chapterRoot, Devices& devices, CharacterPrefabs& prefabs);

// Chapter 2's sleeping-enemy room: the trigger over the whole master bedroom, the sleeper of each variant
// in the armchair, snoring, and the points the wake-up and baby-seen cut-scenes turn and glide to.
Object& buildSleepingEnemyRoom(Object& chapterRoot, CharacterPrefabs& prefabs, const Object& jailDoor,
                               const Object& goldenKey);

// The wake-up camera rides on the player, built after the chapters; the baby the room wakes lies in the annex.
void wireSleepingEnemyRoom(Object& room, const Object& wakeCamera, const Object& baby);

} // namespace scene_author
