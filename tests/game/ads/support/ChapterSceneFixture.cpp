/*
 * Brings a test into the chapter scene through the menu and answers questions about the objects
 * there. The menu is visited once per fixture, then each startChapter selects a chapter and loads
 * the scene again.
 */
#include "ads/support/ChapterSceneFixture.h"

#include "engine/scene/Scene.h"
#include "engine/world/SceneManager.h"
#include "menu/Menu_S.h"

#include <stdexcept>

namespace game_testing {

void ChapterSceneFixture::startChapter(int chapter, engine::ads::TestAdSettings settings) {
    if (!menuVisited_) {
        startAds(settings);
        load("Menu");
        stepSeconds(1.0f);
        menuVisited_ = true;
    }
    // The selection is a static that outlives the load, and it has to be set before the scene
    // starts.
    game::Menu_S::level_Selectr = chapter;
    load("Levels");
    step();
}

engine::GameObject& ChapterSceneFixture::object(const std::string& path) {
    engine::GameObject* found = scenes().findByPath(path);
    if (!found) throw std::runtime_error("no object at " + path);
    return *found;
}

glm::vec3 ChapterSceneFixture::positionOf(const std::string& path) {
    return object(path).transform().position();
}

int ChapterSceneFixture::rootsNamed(const std::string& name) {
    int count = 0;
    // Inactive and destroyed objects are skipped, as are children, so an instance made of several
    // parts counts once.
    for (const auto& object : scenes().activeScene()->objects())
        if (!object->isDestroyed() && object->activeInHierarchy() && object->name().rfind(name, 0) == 0 &&
            object->transform().parent() == nullptr)
            ++count;
    return count;
}

} // namespace game_testing
