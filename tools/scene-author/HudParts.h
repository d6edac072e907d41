#pragma once

#include "Hud.h"

namespace scene_author::hud {

// The play HUD canvas: look area, play screen with its buttons and prompts, the disc, the blood overlay and
// the intro's skip button.
void buildPlayHud(Hud& hud, Object& canvasRoot, const HudTargets& targets);
// Discriptions from element 0 on: the objective and message panels, drawn above the fade.
void buildPanels(Hud& hud, Object& canvasRoot, const std::vector<PanelText>& panels);
// Pause, clear, cleared-objective and tries screens, and the hint offer.
void buildScreens(Hud& hud, Object& canvasRoot, const HudTargets& targets);
// The caption lines of sound cues, on a canvas of their own.
void buildCaptions(SceneBuilder& scene);

} // namespace scene_author::hud
