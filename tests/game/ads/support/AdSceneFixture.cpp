#include "ads/support/AdSceneFixture.h"

#include "engine/scene/Scene.h"
#include "engine/world/SceneManager.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace game_testing {

namespace {

const char* kMenuScene = R"({"objects": [
  {"id": 1, "name": "AdController", "components": [
    {"type": "GoogleAdMobController", TEST_MODE, "delay_in_ADs": 2, "BannerPositionRec": "BottomRight",
     "AdloadingScreen": "AdloadingScreen", "nointernetconnect": "nointernetconnect", "novideoload": "novideoload",
     "rewardgivenob": "rewardgivenob", "reward_intob": "reward_intob",
     "OnAdFailedToShowEvent": [{"target": 1, "method": "GoogleAdMobController.RequestAndLoadRewardedAd"}],
     "OnUserEarnedRewardEvent": [{"target": 1, "method": "GoogleAdMobController.OnRewardVideoCompleted", "argument": 0}],
     "OnAdClosedEvent": [{"target": 1, "method": "GoogleAdMobController.RequestAndLoadInterstitialAd"},
                         {"target": 1, "method": "GoogleAdMobController.RequestAndLoadRewardedAd"}]},
    {"type": "ZelkaADSInitilization"}, {"type": "ZelkaIntertisial"}, {"type": "ZelkaRewarded"}]},
  {"id": 2, "name": "Main Camera", "tag": "MainCamera"}
]})";

const char* kLevelsScene = R"({"objects": [{"id": 1, "name": "Main Camera", "tag": "MainCamera"}]})";

} // namespace

AdSceneFixture::AdSceneFixture() {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("hh-ad-scenes-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
    std::filesystem::copy(shippedScenes() / "prefabs", root_ / "prefabs",
                          std::filesystem::copy_options::recursive);
    std::ofstream(root_ / "build.json") << R"({"scenes": ["Menu", "Levels"]})";
    writeMenu(R"("Test": true)");
    std::ofstream(root_ / "Levels.json") << kLevelsScene;
    useScenes(root_);
}

AdSceneFixture::~AdSceneFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void AdSceneFixture::writeMenu(const std::string& testFields) {
    std::string scene = kMenuScene;
    scene.replace(scene.find("TEST_MODE"), std::string("TEST_MODE").size(), testFields);
    std::ofstream(root_ / "Menu.json") << scene;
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
