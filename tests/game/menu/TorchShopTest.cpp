/*
 * Checks the torch shop of the menu: browsing with wrap-around, prices and locks, buying,
 * selecting, the coins for a video and the camera that follows the browsed torch. SetUp leaves
 * each test in a menu one frame old with torch 0 on display; the tests then set Coins in the prefs
 * where they need a balance and call the shop's handlers, which read it when called. The coin
 * label is checked a frame later.
 */
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/Menu_S.h"
#include "menu/support/MenuSceneFixture.h"

#include <glm/glm.hpp>
#include <string>

using game::Menu_S;

class TorchShopTest : public menu_testing::MenuSceneFixture {
protected:
    void SetUp() override {
        load("Menu");
        step();
    }
    Menu_S& menu() { return *object("/MenuController").getComponent<Menu_S>(); }
    // Goes forward only and relies on the wrap after 4, so torch must lie in 0..4; any other value
    // would never end the loop.
    void browseTo(int torch) {
        while (menu().lerpConter != torch)
            menu().NextTorch();
    }
    bool shown(const std::string& path) { return object(path).activeSelf(); }
    bool selectable() { return object("/Select").getComponent<engine::Button>()->interactable(); }
    std::string price() { return object("/PriceText").getComponent<engine::Text>()->text; }
};

TEST_F(TorchShopTest, EachTorchShowsItsPriceAndOnlyLockedOnesTheirLock) {
    for (int torch = 0; torch < 5; ++torch) {
        browseTo(torch);
        bool locked = torch != 0;
        EXPECT_EQ(price(), std::to_string(50 * torch));
        EXPECT_EQ(shown("/Lock"), locked) << "torch " << torch;
        EXPECT_EQ(shown("/Pricing"), locked) << "torch " << torch;
        EXPECT_EQ(shown("/Buy"), locked) << "torch " << torch;
        EXPECT_EQ(selectable(), !locked) << "torch " << torch;
    }
}

TEST_F(TorchShopTest, BrowsingWrapsAroundBothWays) {
    menu().PreviousTorch();
    EXPECT_EQ(menu().lerpConter, 4);
    EXPECT_EQ(price(), "200");
    menu().NextTorch();
    EXPECT_EQ(menu().lerpConter, 0);
    EXPECT_EQ(price(), "0");
}

TEST_F(TorchShopTest, APurchaseNeedsTheWholePrice) {
    // Torch 3 costs 3 * 50 = 150: 149 must change nothing, and 150 must suffice and leave 0.
    browseTo(3);
    prefs().setInt("Coins", 149);
    menu().SetUnlockTorch();
    EXPECT_EQ(prefs().getInt("Coins"), 149);
    EXPECT_EQ(prefs().getInt("unlock_Torch3"), 0);
    EXPECT_TRUE(shown("/Msg0"));
    EXPECT_TRUE(shown("/Lock"));

    prefs().setInt("Coins", 150);
    menu().SetUnlockTorch();
    EXPECT_EQ(prefs().getInt("Coins"), 0);
    EXPECT_EQ(prefs().getInt("unlock_Torch3"), 1);
    EXPECT_TRUE(shown("/Msg1"));
    EXPECT_FALSE(shown("/Lock"));
    EXPECT_TRUE(selectable());
    step();
    EXPECT_EQ(object("/Coins").getComponent<engine::Text>()->text, "0");
}

TEST_F(TorchShopTest, ABoughtAndSelectedTorchIsKeptAcrossVisits) {
    prefs().setInt("Coins", 50);
    browseTo(1);
    menu().SetUnlockTorch();
    menu().LightSelection();
    EXPECT_EQ(prefs().getInt("Lights"), 1);
    EXPECT_TRUE(shown("/Msg2"));
    menu().CheckIfSelected();
    EXPECT_FALSE(shown("/Select/SelectFace"));
    EXPECT_TRUE(shown("/Select/SelectedFace"));

    load("Menu");
    step();
    EXPECT_EQ(menu().lerpConter, 0) << "the shop opens on the first torch";
    EXPECT_TRUE(shown("/Select/SelectFace")) << "torch 0 on display is not the selected one";
    menu().NextTorch();
    EXPECT_FALSE(shown("/Lock"));
    EXPECT_EQ(prefs().getInt("Coins"), 0);
}

TEST_F(TorchShopTest, TheVideoButtonPaysFiftyAtOnceAndAwaitsTheRest) {
    // Start-up has already set it to 1, so it is cleared to show that the button sets it too.
    Menu_S::menutarch = 0;
    prefs().setInt("Coins", 20);
    menu().WatchVideoToGetCoins();
    EXPECT_EQ(prefs().getInt("Coins"), 70);
    EXPECT_EQ(Menu_S::menutarch, 1) << "the completed video pays the other 50 through the reward dispatch";
    EXPECT_TRUE(shown("/Msg3"));
    step();
    EXPECT_EQ(object("/Coins").getComponent<engine::Text>()->text, "70");
}

TEST_F(TorchShopTest, TheTorchCameraSettlesOnTheBrowsedTorch) {
    browseTo(2);
    // Ten seconds are 600 frames, each leaving about 59/60 of the gap, so some 0.00004 of it
    // remains.
    stepSeconds(10.0f);
    engine::Transform& camera = object("/TorchCam").transform();
    EXPECT_LT(glm::distance(camera.position(), glm::vec3(103, 1, -1)), 0.01f);
    EXPECT_GT(glm::dot(camera.forward(), glm::vec3(0, 0, 1)), 0.999f);

    menu().NextTorch();
    // The position is copied before the step; the next torch's camera spot is 1.5 away, so one
    // frame at 60 a second should cover about 0.025.
    glm::vec3 before = camera.position();
    step();
    glm::vec3 after = camera.position();
    // One frame closes the frame time's share of the way.
    EXPECT_NEAR(glm::distance(before, after), 1.5f * (1.0f / 60.0f), 1e-3f);
}
