/*
 * Builds a headless engine with an in-memory store and a console for one test, and unloads its
 * scenes when the test ends. Construction first clears state that the whole process shares, then
 * opens the shipped scene folder. From there a test may swap the folder, start the ad networks,
 * load a scene by its build-list name and run frames of a fixed length.
 */
#include "support/GameFixture.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformCommands.h"
#include "engine/platform/PlatformSystems.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"
#include "menu/Menu_S.h"

#include <atomic>
#include <cmath>
#include <unistd.h>

namespace game_testing {

GameFixture::GameFixture() : engine_(std::make_unique<engine::Engine>()) {
    // Class-wide fields outlive an engine, so values left by an earlier test in this process would
    // leak into this one.
    engine::ClassRegistry::instance().resetAllStatics();
    engine::Log::clear();
    engine_->setPrefs(engine::Prefs::inMemory());
    engine::installPlatformSystems(*engine_, false);
    console_ = std::make_unique<engine::Console>(*engine_, kFrame);
    engine::addPlatformCommands(*console_, *engine_);
    useScenes(shippedScenes());
}

GameFixture::~GameFixture() {
    // Scenes go first, while the engine, the console and any ad networks are still there.
    engine_->scenes().unloadAll();
    if (adsStarted_) engine::stopAdNetworks();
}

std::filesystem::path GameFixture::shippedScenes() { return std::filesystem::path(HH_SOURCE_DIR) / "scenes"; }

std::filesystem::path GameFixture::testScenes(const std::string& suite) {
    return std::filesystem::path(HH_SOURCE_DIR) / "tests" / "game" / suite / "scenes";
}

void GameFixture::copySceneFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    // `to` must exist already, as copy_file makes no folders and throws on failure.
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path GameFixture::uniqueTempFolder(const std::string& prefix) {
    // The process id tells processes apart and the counter tells calls apart: two calls in process
    // 812 end in "-812-0" and "-812-1".
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

void GameFixture::useScenes(const std::filesystem::path& folder) {
    engine::SceneFolder opened;
    std::string error;
    // A failed ASSERT returns from this function only, so the engine keeps its former folder and
    // the caller runs on.
    ASSERT_TRUE(engine::SceneFolder::open(folder, opened, error)) << error;
    engine_->scenes().setFolder(std::move(opened));
}

engine::ads::TestAdSettings GameFixture::deterministicAds() {
    engine::ads::TestAdSettings settings;
    settings.deterministic = true;
    return settings;
}

void GameFixture::startAds(engine::ads::TestAdSettings settings) {
    engine::installAdNetworks(*engine_, settings);
    adsStarted_ = true;
}

void GameFixture::load(const std::string& name) {
    int index = engine_->scenes().folder().buildIndexOf(name);
    ASSERT_GE(index, 0) << name << " is not in the build list";
    ASSERT_TRUE(engine_->scenes().loadSceneNow(index)) << "scene " << name << " did not start";
}

// Rounded, because the quotient can land just under a whole number: 0.5 s must give 30 frames, not
// 29.
void GameFixture::stepSeconds(float seconds) { step(int(std::lround(seconds / kFrame))); }

void GameFixture::startChapter(int chapter) {
    // A static field, set before the load so that the choice is in place when the scene starts.
    game::Menu_S::level_Selectr = chapter;
    load("Levels");
    step();
}

engine::GameObject& GameFixture::object(const std::string& path) {
    engine::GameObject* found = scenes().findByPath(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

} // namespace game_testing
