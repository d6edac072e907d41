/*
 * Builds a throw-away scene folder from the shipped prefabs and the ad test scenes, points the
 * game at it and removes it afterwards. A test may rewrite the menu file through writeMenu, but
 * has to do so before startMenu, which starts the networks and loads that menu. The lookups that
 * follow then read the running scenes.
 */
#include "ads/support/AdSceneFixture.h"

#include "engine/scene/Scene.h"
#include "engine/world/SceneManager.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace game_testing {

AdSceneFixture::AdSceneFixture() {
    root_ = uniqueTempFolder("hh-ad-scenes");
    std::filesystem::create_directories(root_);
    std::filesystem::copy(shippedScenes() / "prefabs", root_ / "prefabs",
                          std::filesystem::copy_options::recursive);
    copySceneFiles(testScenes("ads"), root_);
    useScenes(root_);
}

AdSceneFixture::~AdSceneFixture() {
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the test run.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void AdSceneFixture::writeMenu(const std::string& testFields) {
    nlohmann::ordered_json scene = nlohmann::ordered_json::parse(std::ifstream(testScenes("ads") / "Menu.json"));
    for (auto& component : scene["objects"][0]["components"])
        if (component["type"] == "GoogleAdMobController") {
            // Erasing first means that fields without a "Test" of their own leave the controller
            // with none; empty testFields parse as {} and add nothing.
            component.erase("Test");
            component.update(nlohmann::ordered_json::parse("{" + testFields + "}"));
        }
    std::ofstream(root_ / "Menu.json") << scene.dump(2);
}

void AdSceneFixture::startMenu(engine::ads::TestAdSettings settings) {
    startAds(settings);
    load("Menu");
    // Initialisation and the first loads take the latency; the banners are requested a frame later.
    stepSeconds(float(settings.latencySeconds) * 2.0f + 0.1f);
}

game::GoogleAdMobController& AdSceneFixture::controller() {
    game::GoogleAdMobController* found = game::GoogleAdMobController::Instance(scenes());
    EXPECT_NE(found, nullptr);
    return *found;
}

// Matches by name prefix, so a copy with a suffix after the template name still counts. Child
// objects are left out, which keeps one message from counting more than once.
int AdSceneFixture::messagesNamed(const std::string& templateName) {
    int count = 0;
    for (engine::Scene* scene : {scenes().activeScene(), &scenes().persistentScene()}) {
        if (!scene) continue;
        for (const auto& object : scene->objects())
            if (!object->isDestroyed() && object->name().rfind(templateName, 0) == 0 &&
                object->transform().parent() == nullptr)
                ++count;
    }
    return count;
}

} // namespace game_testing
