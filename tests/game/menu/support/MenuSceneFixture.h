#pragma once

#include "engine/scene/GameObject.h"
#include "support/GameFixture.h"

#include <filesystem>
#include <string>

namespace menu_testing {

// A scene folder of the game's four scenes in miniature (tests/game/menu/scenes): a menu with every element
// the menu controller drives, under the names the tests use, and chapter, chapter-3 and intro scenes small
// enough to tell apart by build index. Each test works on a copy of its own.
class MenuSceneFixture : public game_testing::GameFixture {
protected:
    MenuSceneFixture();
    ~MenuSceneFixture() override;

    // Replaces one scene of the folder (a scene name of the build list) with the given objects array.
    void writeScene(const std::string& name, const std::string& objectsJson);
    // Replaces the scene of the same file name with a variant kept under tests/game/menu/scenes, such as
    // "chapter/Levels.json".
    void useSceneFile(const std::string& variant);
    engine::GameObject& object(const std::string& path);
    int activeBuildIndex() { return scenes().activeBuildIndex(); }
    // Menu start-up: the scene start, then the connecting bar's 3 s and its 20 frames.
    void loadMenuAndConnect();

    std::filesystem::path root_;
};

} // namespace menu_testing
