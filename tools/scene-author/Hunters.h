#pragma once

#include "Characters.h"
#include "SceneBuilder.h"

#include <array>
#include <vector>

namespace scene_author {

// The dog of the yard, shared by both chapters: its root carries the hunt, its camera looks ahead at head
// height, and DogPost in front of the kennel is where it returns after a catch.
struct Dog {
    Object* dog = nullptr;
    Object* camera = nullptr;
    Object* post = nullptr;
    Object* attackCamPlaceholder = nullptr;
};

Dog buildDog(SceneBuilder& scene, CharacterPrefabs& prefabs);

// What a hunter needs to catch, hunt and be heard: collider, kinematic body, navigation agent, wandering,
// spacing and its sounds. `growlClip` and `cryClip` are its voice; `on` false leaves collider, agent and
// wandering off until a walk-in hands it over.
struct HunterVoice {
    const char* growlClip;
    const char* cryClip;
};
void equipHunter(Object& hunter, HunterVoice voice, double radius, double height, bool on);

// The values every DogAttack of the scene holds alike, so that whichever one a look-up finds answers the
// same; the fields that differ per hunter are set by wireHunter.
struct HuntSharedValues {
    std::array<std::vector<Object*>, 3> chapter1Sets; // replaceFindObjs1..3, by tries 3, 2, 1
    std::array<std::vector<Object*>, 3> chapter2Sets; // replaceFindObjsChap2_1..3
    std::vector<Object*> dogSwitches;                 // dgGlowBtns and dogGlowBtn
    std::vector<Object*> goldenKeys;                  // goldenKeyReplecates
    const Object* dog = nullptr;
    const Object* dogPost = nullptr;
    const Object* dogCamera = nullptr;
    const Object* tryScreen = nullptr;
    const Object* gameComplete = nullptr;
    const Object* meter = nullptr;
    const Object* player = nullptr;
    const Object* firstBoyInJail = nullptr;
    const Object* chapter2JailCentre = nullptr;
};

struct HunterOwnValues {
    int doggy = 0;
    const Object* attackCam = nullptr;
    std::vector<Object*> itemIgnored;
};

// Fills the DogAttack the hunter already carries.
Json& wireHunter(Object& hunter, const HuntSharedValues& shared, const HunterOwnValues& own);

} // namespace scene_author
