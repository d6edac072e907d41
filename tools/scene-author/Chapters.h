#pragma once

#include "Characters.h"
#include "Devices.h"
#include "House.h"
#include "SceneBuilder.h"

#include <vector>

namespace scene_author {

// What the controllers of the scene refer to in chapter 1 (everything under Ch1Root).
struct Chapter1 {
    Object* root = nullptr;
    std::vector<Object*> hintObjects; // indices 0..16
    Object* jailLock = nullptr;
    Object* yardPadlock = nullptr;
    Object* jailReplacer = nullptr;
    Object* firstKey = nullptr;
    Object* yardKey = nullptr;                       // K5, hidden while the dog is near it
    std::array<std::vector<Object*>, 3> replaceSets; // DogAttack.replaceFindObjs1..3
    std::vector<Object*> dogSwitches;                // DS1..DS3
    Object* jailBoy = nullptr;
    std::array<Object*, 3> introCams{}; // Events_Scripts.camSwicthes 0..2
};

// The same for chapter 2 (everything under Ch2Root).
struct Chapter2 {
    Object* root = nullptr;
    std::vector<Object*> hintObjects;                  // indices 17..40
    std::array<std::vector<Object*>, 3> replaceSets;   // DogAttack.replaceFindObjsChap2_1..3
    std::array<std::vector<Object*>, 3> indicatorSets; // glowSwichTry1..3
    Object* start = nullptr;
    Object* jailReplacer = nullptr;
    std::array<Object*, 3> hunters{};          // Hunter1..3, by "EnemySelection"
    std::array<Object*, 3> hunterAttackCams{}; // each hunter's own
    std::vector<Object*> goldenKeys;           // GK0..GK3
    Object* gameComplete = nullptr;
    // The lock of closet C1's fuse cabinet: it counts the presses for both cabinets.
    Object* firstCabinetLock = nullptr;
    Object* enemyRoom = nullptr; // the master bedroom's trigger, with EnmyRoomSilence
    Object* baby = nullptr; // in its cot in the garden annex
};

// The yard padlock sits on the yard door, which both chapters share.
Chapter1 buildChapter1(SceneBuilder& scene, const House& house, Devices& devices, CharacterPrefabs& prefabs);
Chapter2 buildChapter2(SceneBuilder& scene, const House& house, Devices& devices, CharacterPrefabs& prefabs);

} // namespace scene_author
