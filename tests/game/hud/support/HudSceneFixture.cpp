/*
 * Loads the HUD test scenes and finds their objects by path, throwing on an unknown path so that a
 * misspelt name cannot pass as a hidden object.
 */
#include "hud/support/HudSceneFixture.h"

#include "engine/world/SceneManager.h"
#include "menu/Menu_S.h"

#include <stdexcept>

namespace hud_testing {

HudSceneFixture::HudSceneFixture() {
    useScenes(testScenes("hud"));
}

void HudSceneFixture::startChapter(int chapter) {
    // Set before the load, so the scene's first frame already sees the chapter.
    game::Menu_S::level_Selectr = chapter;
    load("Levels");
    step();
}

engine::GameObject& HudSceneFixture::object(const std::string& path) {
    engine::GameObject* found = scenes().findByPath(path);
    if (!found) throw std::runtime_error("no object at " + path);
    return *found;
}

std::vector<int> HudSceneFixture::shownPanels() {
    std::vector<int> panels;
    for (int i = 0; i < 27; ++i)
        if (shown("/Panel" + std::to_string(i))) panels.push_back(i);
    return panels;
}

} // namespace hud_testing
