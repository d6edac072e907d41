#pragma once

#include "engine/ads/TestAdSettings.h"
#include "engine/platform/Console.h"
#include "engine/world/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace game_testing {

// The game as the binary runs it headless: every platform system, the shipped scene folder (or another),
// an in-memory store, every class-wide field back at zero, and a console to drive it as a player would.
// Ad networks start only when a test asks, deterministic by default.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameFixture();
    ~GameFixture() override;

    // Points the engine at a scene folder (default: the shipped scenes/).
    void useScenes(const std::filesystem::path& folder);
    static std::filesystem::path shippedScenes();
    // A folder of miniature scenes kept with a suite: tests/game/<suite>/scenes.
    static std::filesystem::path testScenes(const std::string& suite);
    // Copies the files of a scene folder (its subfolders hold variants, and stay behind) into `to`.
    static void copySceneFiles(const std::filesystem::path& from, const std::filesystem::path& to);
    // A path under the temporary folder that no other test, in this process or another, uses.
    static std::filesystem::path uniqueTempFolder(const std::string& prefix);
    void startAds(engine::ads::TestAdSettings settings = deterministicAds());
    static engine::ads::TestAdSettings deterministicAds();

    // Loads a scene of the build list at once; fails the test if it does not start.
    void load(const std::string& name);
    // The chapter scene started at chapter 1 or 2, as the menu's choice starts it, and its first frame.
    void startChapter(int chapter);
    // The object at a scene path; fails the test when there is none.
    engine::GameObject& object(const std::string& path);
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->step(kFrame);
    }
    void stepSeconds(float seconds);
    // One console command; its answer line.
    std::string run(const std::string& command) { return console_->execute(command); }
    engine::Prefs& prefs() { return engine_->prefs(); }
    engine::SceneManager& scenes() { return engine_->scenes(); }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Console> console_;

private:
    bool adsStarted_ = false;
};

} // namespace game_testing
