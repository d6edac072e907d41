#pragma once

#include "SceneBuilder.h"

#include <array>
#include <vector>

namespace scene_author {

// The objects of the play screen and the screens over it that the game's classes refer to.
struct Hud {
    // The canvases, bottom to top: play HUD, fade, objective panels, modal screens.
    Object* panelsCanvas = nullptr;

    Object* playScreen = nullptr;
    Object* touch = nullptr;
    Object* joystickBase = nullptr;
    Object* joystickKnob = nullptr;
    Object* pauseBtn = nullptr;
    Object* torchBtn = nullptr;
    Object* batteryFill = nullptr; // GamePlay.litLifFill
    Object* batteryVideoBtn = nullptr;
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
    Object* finalDistTxt = nullptr;
    Object* discOuter = nullptr;
    Object* discPopIn = nullptr;
    Object* discPopOut = nullptr;
    Object* hitBlodImg = nullptr;
    Object* skipBtn = nullptr;

    Object* fadeImage = nullptr;
    std::vector<Object*> discriptions;

    Object* pause = nullptr;
    Object* clear = nullptr;
    Object* objectveClear = nullptr;
    Object* objectveClearContinue = nullptr;
    Object* triesScreen = nullptr;
    Object* countDownText = nullptr;
    Object* resumeCtrl = nullptr;   // carries ResumeAfterFailed
    Object* resumeHolder = nullptr; // the tries screen's "Continue here" and its message
    Object* hintOffer = nullptr;
    Object* hintNoVideo = nullptr;
};

// Who the HUD's buttons call: the object carrying the interaction hub and the screen controllers, and the
// Dog, whose DogAttack serves the tries screen.
struct HudTargets {
    int controller = 0; // RayCastingObjects, GamePlay, Events_Scripts
    int dog = 0;
    // What the hint offer's video button calls: chapter 3 grants its hints by its own stage table.
    const char* hintVideo = "Hints.RewardVideo";
};

// The words of one objective panel: a string-table key and the English that stands until it is read.
struct PanelText {
    const char* key;
    const char* english;
};

// Levels' panels, by the index the objective disc and the story show.
const std::vector<PanelText>& levelsPanels();

// Builds the canvases from the bottom up: play HUD, fade, objective panels, modal screens.
Hud buildHud(SceneBuilder& scene, const HudTargets& targets,
             const std::vector<PanelText>& panels = levelsPanels());

// The torch holder on the player's camera (GamePlay.lightSelected): the five torch models of the shop,
// child 0 of each its spot light, and the clip "Torch_ON_OFF" that swings the torch down and back.
Object& buildTorchHolder(Object& camera);

} // namespace scene_author
