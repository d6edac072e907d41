#pragma once

#include "ads/GoogleAdMobController.h"
#include "engine/ads/AdNetworks.h"
#include "engine/store/Prefs.h"
#include "support/GameFixture.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game_testing {

// A copy of the scene folder tests/game/ads/scenes: "Menu" holds the ad controller object as the menu scene
// places it (the controller in test mode, the three secondary-network behaviours, the five message templates
// and the listeners of its scene events), "Levels" is an empty chapter stand-in. The shipped message
// templates are used as they are.
class AdSceneFixture : public GameFixture {
protected:
    AdSceneFixture();
    ~AdSceneFixture() override;

    // Rewrites the menu with other test-mode fields of the controller in place of its "Test": true, such as
    // R"("Test": false)".
    void writeMenu(const std::string& testFields);
    // Starts the ad networks and the menu, and runs until the networks have initialised and the first
    // ads have loaded.
    void startMenu(engine::ads::TestAdSettings settings = deterministicAds());
    game::GoogleAdMobController& controller();
    engine::ads::AdNetworks& networks() { return engine::ads::AdNetworks::current(); }
    std::optional<engine::ads::FullScreenAdView> onScreen() { return networks().screen().fullScreenAd(); }
    // Live message objects made from one template, in every scene.
    int messagesNamed(const std::string& templateName);
    int coins() { return prefs().getInt("Coins"); }

    std::filesystem::path root_;
};

} // namespace game_testing
