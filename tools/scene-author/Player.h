#pragma once

#include "Hud.h"
#include "SceneBuilder.h"

namespace scene_author {

// The player of both chapter scenes: capsule, first-person controls, camera with the torch, the hold point
// and the hands, and the body the cut-scenes hide.
struct Player {
    Object* player = nullptr;
    Object* camera = nullptr;
    Object* holdPoint = nullptr;
    Object* dummyKey = nullptr;
    Object* hands = nullptr;
    Object* torchHolder = nullptr;
    Object* punchCam = nullptr;
    Object* body = nullptr;
    Object* wakeCamera = nullptr; // the sleeping room's wake-up camera, behind the eyes
};

// `cameraOn` false leaves the main camera off until the scene's intro hands over to it.
Player buildPlayer(SceneBuilder& scene, const Hud& hud, Vec3 start, bool cameraOn);

// The first root of every chapter scene: the object holding the hub and the chapter's controllers.
Object& buildGameController(SceneBuilder& scene);

// What the controllers of every chapter scene refer to on the HUD and the player, the same in each: the hub's
// prompts and hands, the play controls and screens, the panels, the fade, the hint screens and the meter.
// `controller` already carries the controllers.
void wireHudAndPlayer(Object& controller, const Hud& hud, const Player& player);

} // namespace scene_author
