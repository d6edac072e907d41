/*
 * Loads each scene of the build list whose JSON file exists, runs three frames and expects it to
 * be active still.
 */
#include "support/GameFixture.h"

class ShippedScenesTest : public game_testing::GameFixture {};

TEST_F(ShippedScenesTest, EveryBuildListSceneThatShipsStartsCleanly) {
    for (const std::string& name : scenes().folder().buildList) {
        if (!std::filesystem::exists(shippedScenes() / (name + ".json"))) continue;
        load(name);
        step(3);
        EXPECT_EQ(scenes().activeScene()->name(), name);
    }
}
