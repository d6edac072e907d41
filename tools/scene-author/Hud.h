#pragma once

#include "SceneBuilder.h"

#include <array>
#include <vector>

namespace scene_author {

// The objects of the play screen and the screens over it that the game's classes refer to.
struct Hud {
    Object* playScreen = nullptr;
    Object* touch = nullptr;
    Object* joystickBase = nullptr;
    Object* joystickKnob = nullptr;
    Object* handgui = nullptr;
    Object* doorgui = nullptr;
    Object* handguiDumy = nullptr;
    Object* hand4Others = nullptr;
    Object* hand2Distruct = nullptr;
    Object* hand2pikdrop = nullptr;
    Object* glowHand = nullptr;
    std::array<Object*, 3> jailGlowHands{};
    Object* hintBtn = nullptr;
    Object* meter = nullptr;
    Object* discOuter = nullptr;
    Object* hitBlodImg = nullptr;
    Object* fadeImage = nullptr;
    std::vector<Object*> discriptions;
    Object* objectveClear = nullptr;
    Object* objectveClearContinue = nullptr;
    Object* triesScreen = nullptr;
    Object* skipBtn = nullptr;
};

// Who the HUD's buttons call: the object carrying the interaction hub and the screen controllers.
struct HudTargets {
    int controller = 0; // RayCastingObjects, Events_Scripts
    int dog = 0;        // shown again when the cleared-objective screen closes
};

// Builds the canvases from the bottom up: play HUD, fade, objective panels, modal screens.
Hud buildHud(SceneBuilder& scene, const HudTargets& targets);

} // namespace scene_author
