/*
 * Checks what the Levels component does to a chapter scene when it starts: which level is shown,
 * how the doors are tagged, where the player stands and which sources play. Each case sets the
 * static chapter number, loads the scene and runs a frame, then reads the objects and static
 * counters. Chapter two also has a delayed part, which the cases reach by stepping the clock.
 */
#include "menu/Levels.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/RayCastingObjects.h"
#include "menu/Menu_S.h"
#include "menu/support/MenuSceneFixture.h"

#include <string>
#include <vector>

using game::Levels;
using game::Menu_S;

class LevelsTest : public menu_testing::MenuSceneFixture {
protected:
    void SetUp() override { useSceneFile("chapter/Levels.json"); }
    void startChapter(int chapter) {
        // Set before the load, because the component acts on the chapter number as the scene
        // starts.
        Menu_S::level_Selectr = chapter;
        load("Levels");
        step();
    }
    bool sourceOn(int i) {
        return object("/Source" + std::to_string(i)).getComponent<engine::AudioSource>()->enabled();
    }
    Levels& levels() { return *object("/Setup").getComponent<Levels>(); }
};

TEST_F(LevelsTest, ChapterOneShowsItsLevelAndLeavesTheDoorsAlone) {
    startChapter(1);
    EXPECT_TRUE(object("/Level1").activeSelf());
    EXPECT_FALSE(object("/Level2").activeSelf());
    EXPECT_FLOAT_EQ(game::Events_Scripts::jailCounter, 1.3f);
    EXPECT_EQ(Levels::doorOpnrCntr, 0);
    EXPECT_EQ(object("/Door0").tag(), "Door1");
    EXPECT_TRUE(object("/SkipBtn").activeSelf());
    EXPECT_EQ(object("/Player").transform().position(), glm::vec3(0, 0, 0));
    // Compared by address, so each reference must lead to the very object in the loaded scene and
    // not to one of the same name.
    EXPECT_EQ(levels().player.get(), &object("/Player"));
    EXPECT_EQ(levels().mainCamL2.get(), &object("/MainCamera"));
    EXPECT_EQ(levels().skipBtnL2.get(), &object("/SkipBtn"));
}

TEST_F(LevelsTest, ChapterTwoLocksTheDoorsPlacesThePlayerAndOpensItsObjective) {
    startChapter(2);
    EXPECT_FALSE(object("/Level1").activeSelf());
    EXPECT_TRUE(object("/Level2").activeSelf());
    EXPECT_FLOAT_EQ(game::Events_Scripts::jailCounter, -1.0f);
    EXPECT_EQ(Levels::doorOpnrCntr, 1);
    // Covers doors 0 to 14, door 13 included, so its later change of tag can only come from the
    // delayed call.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(object("/Door" + std::to_string(i)).tag(), "Untagged") << i;
    EXPECT_TRUE(object("/Panel15").activeSelf());
    EXPECT_FALSE(object("/Panel14").activeSelf());
    EXPECT_TRUE(object("/DiscOuter").activeSelf());
    EXPECT_EQ(game::FadeManager::fadeOut, 1) << "raised for a fade manager (this scene has none to take it)";
    EXPECT_FALSE(object("/SkipBtn").activeSelf());
    EXPECT_FALSE(sourceOn(0));
    EXPECT_TRUE(sourceOn(1));
    EXPECT_TRUE(sourceOn(5));
    EXPECT_FALSE(sourceOn(2));
    EXPECT_TRUE(object("/MainCamera").getComponent<engine::Camera>()->enabled());
    EXPECT_EQ(object("/Player").transform().position(), glm::vec3(5, 0, 7));

    // Brackets the 5 s delay: 4.9 s falls short of it and a further 0.2 s makes 5.1 s. Door 12
    // staying untagged shows that the delayed call does not open every door.
    stepSeconds(4.9f);
    EXPECT_EQ(object("/Door13").tag(), "Untagged");
    EXPECT_TRUE(levels().isInvoking("Setting_GUi_Up")) << "the controls come back only after 5 s";
    stepSeconds(0.2f);
    EXPECT_EQ(object("/Door13").tag(), "Door1");
    EXPECT_EQ(object("/Door12").tag(), "Untagged");
    EXPECT_FALSE(levels().isInvoking("Setting_GUi_Up"));
}

TEST_F(LevelsTest, ChapterThreeKeepsTheObjectivePanelShut) {
    startChapter(2);
    // The chapter's start has already opened the panel, so it is shut by hand before the second
    // call; otherwise the check could not tell whether that call opened it.
    object("/Panel15").setActive(false);
    game::RayCastingObjects::makeItFALSE = 1;
    levels().OnclickL2_GuiOpen();
    EXPECT_FALSE(object("/Panel15").activeSelf());
    EXPECT_TRUE(object("/DiscOuter").activeSelf());
}

TEST_F(LevelsTest, TheSetUpFindsNothingToDoInASceneWithoutTheOtherParts) {
    writeScene("Levels", R"([{"id": 1, "name": "Setup", "components": [{"type": "Levels"}]}])");
    startChapter(2);
    // Six seconds also carry the run past the 5 s delayed call, which must cope with the absent
    // objects too.
    stepSeconds(6.0f);
    EXPECT_EQ(Levels::doorOpnrCntr, 1);
}

TEST_F(LevelsTest, ChapterOneAfterChapterTwoInOneRunStartsItsDoorCountAfresh) {
    startChapter(2);
    // The counter is static and outlives the scene, so only a write during chapter one's start can
    // bring this 2 back to 0.
    Levels::doorOpnrCntr = 2; // chapter 2's glow switches opened its first door
    startChapter(1);
    EXPECT_EQ(Levels::doorOpnrCntr, 0);
}
