/*
 * Checks the distance meters that lead the player to the current hint target. The ordinary meter
 * picks its target from the hint counters and is updated only while PointerControler is 1. Chapter
 * 3 has its own meter, whose target depends on the hunter index and the enemy chosen in the prefs.
 * The tests change these statics between frames and read the text after a step.
 */
#include "ProgressKeys.h"
#include "ads/Hints.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "hud/support/HudSceneFixture.h"
#include "interaction/WayPointerController.h"

using game::Hints;
using game::WayPointerController;

class WayPointerTest : public hud_testing::HudSceneFixture {
protected:
    std::string meter() { return component<engine::Text>("/Meter").text; }
    std::string chapter3Meter() { return component<engine::Text>("/MeterChp3").text; }
};

TEST_F(WayPointerTest, TheMeterShowsWholeMetresWithTheFractionDropped) {
    for (auto [distance, text] :
         {std::pair{12.9f, "12m"}, std::pair{0.99f, "0m"}, std::pair{0.0f, "0m"}, std::pair{499.5f, "499m"}})
        EXPECT_EQ(WayPointerController::meterText(distance), text) << distance;
}

// Targets of the chapter scene: 0 at 12.9, 1 at 5, 2 at 30.
TEST_F(WayPointerTest, TheMeterFollowsTheHintIndexWhileThePointerIsOn) {
    startChapter(1);
    EXPECT_EQ(WayPointerController::PointerControler, 1);
    EXPECT_EQ(meter(), "12m");
    // The target is hintCounter + additer: 1 + 1 picks target 2, at 30 m.
    Hints::hintCounter = 1;
    Hints::additer = 1;
    step();
    EXPECT_EQ(meter(), "30m");
    // 1 + 2 gives 3, one past the last target.
    Hints::additer = 2;
    step();
    EXPECT_EQ(meter(), "30m") << "past the end of the targets the meter keeps its text";
    // The sum now picks target 1, at 5 m, but the text must not follow until the pointer is on
    // again.
    Hints::hintCounter = 0;
    Hints::additer = 1;
    WayPointerController::PointerControler = 0;
    step();
    EXPECT_EQ(meter(), "30m");
    WayPointerController::PointerControler = 1;
    step();
    EXPECT_EQ(meter(), "5m");
    EXPECT_EQ(chapter3Meter(), "-") << "the chapter-3 meter runs in chapter 3's scene only";
}

// Targets of chapter 3's scene: element i at 10 i + 0.5.
TEST_F(WayPointerTest, InChapterThreeTheHunterIndexMeasuresToTheChosenEnemy) {
    struct Case {
        int index;
        int selection;
        const char* text;
    };
    // Index 3 moves on with the selection: 1, 2 and 3 measure to elements 3, 4 and 5. The last two
    // cases find no target and leave the text alone.
    for (const Case& c : {Case{1, 0, "10m"}, Case{3, 1, "30m"}, Case{3, 2, "40m"}, Case{3, 3, "50m"},
                          Case{3, 4, "-"}, Case{6, 1, "-"}}) {
        prefs().setInt(game::keys::kEnemySelection, c.selection);
        WayPointerController::PointerControler = 0;
        load("Chap3");
        step();
        // The hints' scene start puts chapter 3 back at its first target.
        Hints::hintConter3 = c.index;
        // The frame before may have written a distance; the dash makes an untouched meter
        // recognisable.
        component<engine::Text>("/MeterChp3").text = "-";
        step();
        EXPECT_EQ(chapter3Meter(), c.text) << "index " << c.index << ", selection " << c.selection;
    }
}
