#pragma once

#include "Rig.h"

#include <string>
#include <vector>

// What tells one hunter from another: proportions in metres, posture and paint.
struct HunterBuild {
    std::string name;
    float thigh = 0.5f;
    float shin = 0.48f;
    float torso = 0.58f; // hip joint to the shoulder line
    float upperArm = 0.34f;
    float forearm = 0.32f;
    float shoulderWidth = 0.42f;
    float hipWidth = 0.24f;
    float chestDepth = 0.22f;
    float limb = 0.09f; // arm thickness; legs are a third thicker
    float belly = 0.0f; // depth of a paunch in front of the waist, 0 for none
    float head = 0.24f;
    float stoop = 14.0f; // degrees the back leans forward at rest
    Paint skin;
    Paint shirt; // the shirt's colour; with bareChest the torso shows skin and ribs
    Paint trousers;
    Paint shoes;
    Paint eyes;
    bool bareChest = false;
    bool tornShirt = false; // rips that show skin, and rags hanging from the hem
    bool lankHair = false;  // hair plastered to the scalp and hanging in strands behind
    Paint hair;
};

// The three hunters, "EnemySelection" 1 to 3: gaunt and grey-green, heavy and brown, tall and pale in a
// torn red shirt.
std::vector<HunterBuild> hunterBuilds();

// A hunter about 2 m tall, facing +Z with its feet at y 0, with the clips "Idle", "Walking", "walk",
// "Zombie Running", "Zombie Punching", "Laughing", "CommobAnim", "SittingSleep" and "Crouch Turn To Stand".
Rig makeHunter(const HunterBuild& build);
