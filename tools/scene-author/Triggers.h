#pragma once

#include "SceneBuilder.h"

#include <string>

namespace scene_author {

// The template of the burst in which a suspense object vanishes, in the scene folder's prefabs.
inline constexpr const char* kSuspenseBurst = "SuspenseBurst";

// Where the ambient volumes and the suspense objects go, and what their prompts and shake hang on.
struct TriggerSites {
    Object* chapter1 = nullptr; // Ch1Root
    Object* chapter2 = nullptr; // Ch2Root
    Object* playScreen = nullptr;
    Object* camera = nullptr; // the player's main camera
};

// The segment volumes and the render-only groups they swap, the hunters' arming volumes of chapter 2, the
// suspense objects S1 and S2 with their watchers and hand prompts, and the main camera's shake.
void buildTriggers(const TriggerSites& sites);

std::string suspenseBurstPrefab();

} // namespace scene_author
