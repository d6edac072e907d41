#pragma once

#include "Rig.h"

#include <string>
#include <vector>

// What tells the children apart: proportions in metres and paint. A child's head is large for its body and
// its limbs short and round.
struct ChildBuild {
    std::string name;
    float thigh = 0.3f;
    float shin = 0.28f;
    float torso = 0.36f; // hip joint to the shoulder line
    float upperArm = 0.2f;
    float forearm = 0.18f;
    float shoulderWidth = 0.26f;
    float hipWidth = 0.16f;
    float chestDepth = 0.15f;
    float limb = 0.07f;
    float head = 0.22f;
    bool onesie = false; // a baby's one-piece suit, a bonnet and a dummy instead of hair
    Paint skin;
    Paint shirt;
    Paint trousers;
    Paint shoes;
    Paint hair;
};

// The companions: "Baby", a toddler in a pale suit, and "Boy", a schoolboy in a striped jumper.
std::vector<ChildBuild> childBuilds();

// A child facing +Z with its feet at y 0, with the clips "Idle", "Walking", "walk" and "CommobAnim". The
// baby's "CommobAnim" is its crying on its back in the cot, whose mattress is 0.8 m up; the boy's waves
// the player on.
Rig makeChild(const ChildBuild& build);
