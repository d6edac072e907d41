#pragma once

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
    std::array<Object*, 3> introCameras{}; // Events_Scripts.camSwicthes 0 to 2
};

// The same for chapter 2 (everything under Ch2Root).
struct Chapter2 {
    Object* root = nullptr;
    std::vector<Object*> hintObjects;                  // indices 17..40
    std::array<std::vector<Object*>, 3> replaceSets;   // DogAttack.replaceFindObjsChap2_1..3
    std::array<std::vector<Object*>, 3> indicatorSets; // glowSwichTry1..3
    Object* start = nullptr;
    Object* jailReplacer = nullptr;
    Object* hunter = nullptr;
};

// The yard padlock sits on the yard door, which both chapters share.
Chapter1 buildChapter1(SceneBuilder& scene, const House& house, Devices& devices);
Chapter2 buildChapter2(SceneBuilder& scene, const House& house, Devices& devices, int tryScreen);

} // namespace scene_author
