#include "Hud.h"

#include "HudParts.h"
#include "HudWidgets.h"

namespace scene_author {

Hud buildHud(SceneBuilder& scene, const HudTargets& targets, const std::vector<PanelText>& panels) {
    Hud hud;
    hud::buildPlayHud(hud, hud::canvas(scene, "GameCanvas", 0), targets);
    // Above the play HUD and below everything the story shows while the screen is black.
    Object& fade = hud::canvas(scene, "FadeCanvas", 10);
    hud.fadeImage = &hud::image(fade, "FadeImage", hud::stretch(), {0, 0, 0, 0}, false);
    hud.panelsCanvas = &hud::canvas(scene, "PanelsCanvas", 20);
    hud::buildPanels(hud, *hud.panelsCanvas, panels);
    hud::buildCaptions(scene);
    hud::buildScreens(hud, hud::canvas(scene, "ScreensCanvas", 30), targets);
    return hud;
}

} // namespace scene_author
