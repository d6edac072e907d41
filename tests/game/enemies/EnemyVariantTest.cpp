// Chapter 2 of the shipped chapter scene shows the hunter of the chosen enemy variant, and only it, in
// every look-up and on the walk-in.
#include "ProgressKeys.h"
#include "enemies/DogAttack.h"
#include "enemies/HunterSpacing.h"
#include "enemies/Initial_Scene_Script.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"
#include "menu/Menu_S.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::UnorderedElementsAre;

constexpr float kWalkInStartZ = -28.0f;

struct Selection {
    int stored;
    int shown;
};

class EnemyVariantTest : public game_testing::GameFixture {
protected:
    void startChapterTwo(int selection) {
        prefs().setInt(game::keys::kEnemySelection, selection);
        game::Menu_S::level_Selectr = 2;
        load("Levels");
        step();
    }
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* found = scenes().findByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    engine::GameObject& hunter(int variant) {
        return object("/Ch2Root/Hunters/Hunter" + std::to_string(variant));
    }
};

class EnemyVariantSelectionTest : public EnemyVariantTest, public ::testing::WithParamInterface<Selection> {};

TEST_P(EnemyVariantSelectionTest, ChapterTwoShowsTheSelectedHunterAloneAndWalksItIn) {
    const Selection selection = GetParam();
    startChapterTwo(selection.stored);

    for (int variant = 1; variant <= 3; ++variant)
        EXPECT_EQ(hunter(variant).activeSelf(), variant == selection.shown) << "Hunter" << variant;
    engine::GameObject& shown = hunter(selection.shown);
    engine::GameObject& dog = object("/DogRoot/Dog");
    // The Dog comes first in the scene, and a hidden hunter is in no look-up.
    EXPECT_EQ(scenes().find<game::DogAttack>(), &dog.get<game::DogAttack>());
    EXPECT_THAT(scenes().findAll<game::DogAttack>(),
                UnorderedElementsAre(&dog.get<game::DogAttack>(), &shown.get<game::DogAttack>()));
    EXPECT_THAT(scenes().findAll<game::HunterSpacing>(),
                UnorderedElementsAre(&dog.get<game::HunterSpacing>(), &shown.get<game::HunterSpacing>()));
    EXPECT_EQ(scenes().find<game::Initial_Scene_Script>(), &shown.get<game::Initial_Scene_Script>());

    stepSeconds(1.0f);
    for (int variant = 1; variant <= 3; ++variant)
        EXPECT_EQ(hunter(variant).transform().position().z > kWalkInStartZ, variant == selection.shown)
            << "only the shown Hunter" << variant << " walks in";
}

INSTANTIATE_TEST_SUITE_P(BySelection, EnemyVariantSelectionTest,
                         ::testing::Values(Selection{1, 1}, Selection{2, 2}, Selection{3, 3},
                                           // Outside what the menu stores: absent (0), or out of range.
                                           Selection{0, 1}, Selection{4, 1}, Selection{-1, 1}),
                         [](const auto& info) {
                             const int stored = info.param.stored;
                             return "Stored" +
                                    (stored < 0 ? "Minus" + std::to_string(-stored) : std::to_string(stored));
                         });

// The walk-in of a variant other than the first hands it over to its own hunt, as the lone hunter's did.
TEST_F(EnemyVariantTest, TheShownHunterTakesUpTheHuntAfterItsWalkIn) {
    startChapterTwo(3);
    game::DogAttack& hunt = hunter(3).get<game::DogAttack>();
    EXPECT_FALSE(hunt.enabled());
    EXPECT_EQ(hunt.mainCam.get(), nullptr);
    stepSeconds(17.0f);
    EXPECT_TRUE(hunt.enabled());
    EXPECT_FALSE(hunter(3).get<game::Initial_Scene_Script>().enabled());
    EXPECT_EQ(hunt.mainCam.get(), scenes().findWithTag("MainCamera")) << "its start-up ran";
}

} // namespace
