/*
 * Drives the menu controller through a small menu scene and checks what it leaves in the prefs, in
 * the static fields of Menu_S and on the scene's objects. A test loads the scene, steps a frame so
 * that start-up has run, calls the button handlers directly, and steps again where the result
 * shows only after an update. The prefs and the statics outlive a scene load while the objects are
 * made anew, so several tests load the menu twice to tell what lasts.
 */
#include "menu/Menu_S.h"

#include "enemies/PatrolBehavior.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/support/MenuSceneFixture.h"

#include <string>
#include <vector>

using game::Menu_S;

class MenuTest : public menu_testing::MenuSceneFixture {
protected:
    // Looked up on each call because load() replaces the scene's objects: a reference taken before
    // a load would point into the old scene.
    Menu_S& menu() { return *object("/MenuController").getComponent<Menu_S>(); }
    // The index counts from 0 like the Chap2Unlock keys, the objects from 1: 0 reads /Chapter1,
    // which Chap2Unlock0 opens.
    bool chapterUnlocked(int i) {
        return object("/Chapter" + std::to_string(i + 1)).getComponent<engine::Button>()->interactable();
    }
    std::vector<int> shownPanels() {
        std::vector<int> shown;
        for (int i = 0; i < 8; ++i)
            if (object("/Panel" + std::to_string(i)).activeSelf()) shown.push_back(i);
        return shown;
    }
    bool active(const std::string& path) { return object(path).activeSelf(); }
    // Steps until the connecting bar starts filling; the frames it took.
    int stepUntilConnecting() {
        int frames = 0;
        // The cap of 1000 frames, under 17 s at 60 a second, ends the loop if the bar never
        // starts; the clock check in the caller then fails.
        while (Menu_S::cnnctNetBarContr != 1 && frames < 1000) {
            step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(MenuTest, AFreshInstallIsInitialisedOnce) {
    load("Menu");
    step();
    EXPECT_EQ(prefs().getInt("Initialization"), 1);
    EXPECT_EQ(prefs().getInt("Is Demo"), 0);
    EXPECT_EQ(prefs().getInt("Chap2Unlock0"), 1);
    for (int torch = 0; torch < 5; ++torch)
        EXPECT_EQ(prefs().getFloat("LightLife" + std::to_string(torch)), 1.0f);
    EXPECT_EQ(prefs().getInt("Coins"), 0);
    EXPECT_EQ(prefs().getInt("Lights"), 0);
    EXPECT_EQ(prefs().getInt("EnemySelection"), 2);
    EXPECT_EQ(object("/Coins").getComponent<engine::Text>()->text, "0");
    EXPECT_TRUE(chapterUnlocked(0));
    EXPECT_FALSE(chapterUnlocked(1));
    EXPECT_FALSE(chapterUnlocked(2));
    EXPECT_FALSE(active("/Lock")) << "torch 0 is owned";
    EXPECT_TRUE(object("/Select").getComponent<engine::Button>()->interactable());
}

TEST_F(MenuTest, AStoreAlreadyInitialisedIsLeftAsItIs) {
    // With the flag already set, start-up writes none of its one-time defaults, so keys missing
    // from the store read back as 0 and even the first chapter stays locked.
    prefs().setInt("Initialization", 1);
    prefs().setFloat("LightLife2", -0.5f);
    load("Menu");
    step();
    EXPECT_EQ(prefs().getInt("Chap2Unlock0"), 0);
    EXPECT_EQ(prefs().getFloat("LightLife2"), -0.5f);
    EXPECT_EQ(prefs().getFloat("LightLife0"), 0.0f);
    EXPECT_FALSE(chapterUnlocked(0)) << "only the key unlocks, even the first chapter";
}

TEST_F(MenuTest, OnlyAKeyOfExactlyOneUnlocksAChapterButton) {
    struct Case {
        int stored;
        bool unlocked;
    };
    // 2 and -1 tell a check for exactly 1 from one for non-zero or positive.
    for (Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        prefs().setInt("Chap2Unlock1", c.stored);
        load("Menu");
        step();
        EXPECT_EQ(chapterUnlocked(1), c.unlocked) << "Chap2Unlock1 = " << c.stored;
        if (c.unlocked) {
            EXPECT_EQ(object("/Chapter2").getComponent<engine::Button>()->transition(),
                      engine::ButtonTransition::ColorTint);
        }
    }
}

TEST_F(MenuTest, ChapterButtonsLoadTheirSceneAfterTheLoadingBar) {
    struct Case {
        int chapter;
        int isDemo;
        int buildIndex;
        int levelSelected;
    };
    // Is Demo picks the way for chapters 1 and 2: 0 leads to the intro (build index 3), other
    // values, here 1 and 5, to the chapter scene (1). Chapter 3 has its own scene (2) and ends
    // with level_Selectr at 2, though the click set 3.
    for (Case c :
         {Case{1, 0, 3, 1}, Case{1, 1, 1, 1}, Case{2, 0, 3, 2}, Case{2, 5, 1, 2}, Case{3, 0, 2, 2}}) {
        prefs().setInt("Is Demo", c.isDemo);
        // Keeps start-up's one-time defaults away from the Is Demo value just stored.
        prefs().setInt("Initialization", 1);
        load("Menu");
        step();
        menu().Onclickloadscene(c.chapter);
        EXPECT_EQ(Menu_S::MenuItemCounter, 4);
        EXPECT_EQ(Menu_S::level_Selectr, c.chapter);
        // 3 s and 22 frames make about 3.37 s, enough for the bar to fill but well short of the
        // further 2 s before the scene changes.
        stepSeconds(3.0f);
        step(22);
        EXPECT_EQ(object("/LoadFill").getComponent<engine::Image>()->fillAmount(), 1.0f);
        EXPECT_EQ(activeBuildIndex(), 0) << "the scene changes 2 s after the bar is full";
        stepSeconds(2.0f);
        EXPECT_EQ(activeBuildIndex(), c.buildIndex) << "chapter " << c.chapter << ", Is Demo " << c.isDemo;
        EXPECT_EQ(Menu_S::level_Selectr, c.levelSelected);
    }
}

TEST_F(MenuTest, TheFirstChapterGoesThroughTheIntroOnlyOnce) {
    load("Menu");
    step();
    menu().Onclickloadscene(1);
    stepSeconds(8.0f);
    ASSERT_EQ(activeBuildIndex(), 3);
    // Lets the intro's start run, which stores Is Demo 1; the second click therefore goes straight
    // to build index 1.
    step();
    load("Menu");
    step();
    menu().Onclickloadscene(1);
    stepSeconds(8.0f);
    EXPECT_EQ(activeBuildIndex(), 1);
}

TEST_F(MenuTest, MenuButtonsShowOnePanelByValue) {
    struct Case {
        int value;
        int counter;
        std::vector<int> shown;
    };
    // Values 4 and 5 land one higher, on 5 and 6, so no value here reaches 4, the counter that
    // Onclickloadscene sets. Values without a panel, such as 9 and -3, are stored as they are and
    // leave nothing shown.
    std::vector<Case> cases = {{0, 0, {0}}, {1, 1, {1}}, {2, 2, {2}}, {3, 3, {3}}, {4, 5, {5}},
                               {5, 6, {6}}, {6, 6, {6}}, {7, 7, {7}}, {9, 9, {}},  {-3, -3, {}}};
    load("Menu");
    step();
    // All ten presses share one visit and take ten frames, far less than the 3 s after which the
    // connecting bar would change the counter itself.
    for (const Case& c : cases) {
        menu().OnclickMenuItem(c.value);
        step();
        EXPECT_EQ(Menu_S::MenuItemCounter, c.counter) << "button value " << c.value;
        EXPECT_EQ(shownPanels(), c.shown) << "button value " << c.value;
    }
    EXPECT_EQ(engine::Log::countOf("loadingggggggggggggggggggggg"), 1u);
}

TEST_F(MenuTest, TheConnectingBarFillsInTwentyFramesThenTheMainPanelComes) {
    load("Menu");
    step();
    EXPECT_EQ(Menu_S::MenuItemCounter, 7);
    stepUntilConnecting();
    EXPECT_NEAR(engine_->time().time(), 3.0, 0.05);
    auto& bar = *object("/ConnectFill").getComponent<engine::Image>();
    // The bar is full on the 20th frame, not the 19th; that same frame enables the walkers and
    // sets the counter to -1, which matches no panel.
    step(19);
    EXPECT_LT(bar.fillAmount(), 1.0f);
    EXPECT_EQ(shownPanels(), std::vector<int>{7});
    step();
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    EXPECT_EQ(Menu_S::cnnctNetBarContr, 0);
    EXPECT_TRUE(object("/Child").getComponent<game::PatrolBehavior>()->enabled());
    EXPECT_TRUE(object("/Enemy").getComponent<game::PatrolBehavior>()->enabled());
    EXPECT_EQ(Menu_S::MenuItemCounter, -1);
    step(2);
    // The walkers' start-up skips their walk at once: they go, and the main panel comes with the music.
    EXPECT_EQ(Menu_S::MenuItemCounter, 0);
    EXPECT_EQ(shownPanels(), std::vector<int>{0});
    EXPECT_FALSE(active("/Child"));
    EXPECT_FALSE(active("/Enemy"));
    EXPECT_FALSE(active("/Runners"));
    EXPECT_TRUE(active("/SeeSaw"));
    EXPECT_EQ(object("/Enemy").transform().position(), glm::vec3(0, 0, 12));
    EXPECT_EQ(object("/MainCamera").transform().position(), glm::vec3(4.5f, 2.2f, -6.5f));
    EXPECT_FALSE(object("/ChaseAudio").getComponent<engine::AudioSource>()->enabled());
    EXPECT_TRUE(object("/MenuController/Music").getComponent<engine::AudioSource>()->enabled());
    EXPECT_EQ(game::PatrolBehavior::oneTimeDemo, 1);
}

TEST_F(MenuTest, ReturningToTheMenuShowsTheConnectingPanelAgain) {
    loadMenuAndConnect();
    ASSERT_EQ(Menu_S::MenuItemCounter, 0);
    Menu_S::MenuItemCounter = 1; // as a chapter's completion leaves it
    load("Menu");
    step();
    EXPECT_EQ(shownPanels(), std::vector<int>{7});
    stepSeconds(3.0f);
    step(22);
    EXPECT_EQ(shownPanels(), std::vector<int>{0});
}

TEST_F(MenuTest, AnAcceptedDialogStaysHiddenOnEveryVisit) {
    load("Menu");
    step();
    menu().Onclick_RA_Dialogue_YES();
    EXPECT_EQ(Menu_S::MenuItemCounter, 0);
    EXPECT_EQ(prefs().getInt("RA_Dialogue"), 1);
    step();
    EXPECT_FALSE(active("/RaBtn"));
    EXPECT_FALSE(active("/RaDialogue"));
    EXPECT_TRUE(active("/RpBtn")) << "the other dialog is still on offer";
    EXPECT_TRUE(active("/RpDialogue"));

    menu().Onclick_RP_Dialogue_YES();
    load("Menu");
    step();
    for (const char* path : {"/RaBtn", "/RaDialogue", "/RpBtn", "/RpDialogue"})
        EXPECT_FALSE(active(path)) << path;
}

TEST_F(MenuTest, SoundAndMusicSwitchesLastOnlyOneVisit) {
    load("Menu");
    step();
    menu().OnclickSoundOFF();
    menu().OnclickMusicOFF();
    EXPECT_EQ(object("/MenuController/Sfx").getComponent<engine::AudioSource>()->volume(), 0.0f);
    EXPECT_EQ(object("/MenuController/Music").getComponent<engine::AudioSource>()->volume(), 0.0f);
    EXPECT_FALSE(active("/SoundOn"));
    EXPECT_TRUE(active("/SoundOff"));
    EXPECT_FALSE(active("/MusicOn"));
    EXPECT_TRUE(active("/MusicOff"));
    menu().OnclickMusicON();
    EXPECT_FLOAT_EQ(object("/MenuController/Music").getComponent<engine::AudioSource>()->volume(), 0.7f);

    // Muted again so that the volume after the reload can only come from start-up, not from the
    // OnclickMusicON call above.
    menu().OnclickMusicOFF();
    load("Menu");
    step();
    EXPECT_EQ(object("/MenuController/Sfx").getComponent<engine::AudioSource>()->volume(), 1.0f);
    EXPECT_FLOAT_EQ(object("/MenuController/Music").getComponent<engine::AudioSource>()->volume(), 0.7f);
    EXPECT_TRUE(active("/SoundOn"));
    EXPECT_TRUE(active("/MusicOn"));
}

TEST_F(MenuTest, EveryMenuStartChoosesTheSecondHunterAndAwaitsCoins) {
    load("Menu");
    step();
    menu().Onclick_EnemySelection(3);
    EXPECT_EQ(prefs().getInt("EnemySelection"), 3);
    for (int ignored : {0, 4, -1}) {
        menu().Onclick_EnemySelection(ignored);
        EXPECT_EQ(prefs().getInt("EnemySelection"), 3) << ignored;
    }
    // Cleared because the static outlives the load: the 1 below must come from the new start.
    Menu_S::menutarch = 0;
    load("Menu");
    step();
    EXPECT_EQ(prefs().getInt("EnemySelection"), 2);
    EXPECT_EQ(Menu_S::menutarch, 1);
}

TEST_F(MenuTest, TheLanguageListClosesAtCreationAndOpensOnItsButton) {
    load("Menu");
    step();
    EXPECT_TRUE(active("/Msg4")) << "closing the list pops up its message";
    EXPECT_TRUE(active("/LangList/Entries/En"));
    // The entries are still active on the first frame and go only while the list folds, within 0.6
    // s.
    stepSeconds(0.6f);
    for (const char* entry : {"En", "Es", "Fr", "De", "Pt", "Ru", "Id"})
        EXPECT_FALSE(active(std::string("/LangList/Entries/") + entry)) << entry;
    // Speed -1 plays the clip backwards to close the list; opening uses the same clip at 1.
    EXPECT_EQ(object("/LangList").getComponent<engine::Animation>()->state("Shuttering")->speed(), -1.0f);

    menu().LanguageList(1);
    step();
    EXPECT_TRUE(active("/LangList/Entries/Id"));
    EXPECT_EQ(object("/LangList").getComponent<engine::Animation>()->state("Shuttering")->speed(), 1.0f);
    stepSeconds(2.0f);
    EXPECT_FALSE(active("/Msg4")) << "a pop-up hides itself after 2 s";
}
