#pragma once

#include "engine/scene/GameObject.h"
#include "support/GameFixture.h"

#include <string>

namespace hud_testing {

// A chapter scene in miniature (tests/game/hud/scenes): the panels, the disc, the play screen and its
// screens, the torch holder with five models, the blood overlay, the fade image, the meters and their hint
// targets, under the names the tests use; with a menu to go back to and a chapter-3 scene for its meter.
class HudSceneFixture : public game_testing::GameFixture {
protected:
    HudSceneFixture();

    // Loads the chapter scene for `chapter` (Menu_S.level_Selectr) and runs its first frame.
    void startChapter(int chapter);
    engine::GameObject& object(const std::string& path);
    bool shown(const std::string& path) { return object(path).activeSelf(); }
    template <class C> C& component(const std::string& path) { return object(path).get<C>(); }
    // The panels of Discriptions that are shown, by index.
    std::vector<int> shownPanels();
};

} // namespace hud_testing
