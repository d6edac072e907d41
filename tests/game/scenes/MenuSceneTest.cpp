/*
 * Plays the menu by sending console commands and stepping frames, then checks the visible panels,
 * the loaded scene, the stored preferences and the texts on screen. Most tests start with
 * reachMainPanel(), which loads the menu and waits for panel 0, and go on with tap(), which steps
 * one frame after each press. The localization root is shared by the whole process, so the fixture
 * sets it before a test and clears it afterwards. The last test needs no running game: it reads
 * the scene files and looks up each text key in each language.
 */
#include "engine/localization/Localization.h"
#include "engine/store/Prefs.h"
#include "support/GameFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

namespace {

using engine::Localization;

// The shipped menu as a player drives it through the console.
class MenuSceneTest : public game_testing::GameFixture {
protected:
    // The constructor runs before SetUp and before a test loads the menu, so the texts can be
    // found from the first frame on.
    MenuSceneTest() { Localization::setRoot(std::filesystem::path(HH_SOURCE_DIR) / "assets"); }
    ~MenuSceneTest() override { Localization::setRoot({}); }

    bool answered(const std::string& command) {
        return nlohmann::json::parse(run(command), nullptr, false).value("ok", false);
    }
    // A reply with no "value" gives a JSON null, which equals none of the expected texts or flags,
    // so the comparison fails.
    nlohmann::json value(const std::string& command) {
        return nlohmann::json::parse(run(command), nullptr, false).value("value", nlohmann::json());
    }
    // The counter is not always the number of a visible panel: at -1 none is shown.
    int panel() { return value("get Menu_S.MenuItemCounter").get<int>(); }
    std::vector<std::string> activePanels() {
        std::vector<std::string> shown;
        // Looks at Panel0 to Panel7 and skips a number that has no object. A panel counts only if
        // its parents are active as well.
        for (int i = 0; i <= 7; ++i)
            if (auto* p = scenes().findByPath("/MenuCanvas/Panel" + std::to_string(i));
                p && p->activeInHierarchy())
                shown.push_back("Panel" + std::to_string(i));
        return shown;
    }
    // Steps frame by frame until the panel counter reads `wanted`; false after `maxFrames`.
    bool stepUntilPanel(int wanted, int maxFrames) {
        // Reads before it steps, so a counter already at `wanted` costs no frame. With maxFrames
        // 60 there are up to 60 steps and the read after the loop sees the result of the last one.
        for (int i = 0; i < maxFrames; ++i) {
            if (panel() == wanted) return true;
            step();
        }
        return panel() == wanted;
    }
    void reachMainPanel() {
        load("Menu");
        step();
        ASSERT_TRUE(stepUntilPanel(0, 60 * 12));
        // One more frame after the counter reads 0, before a test looks at the panels or taps a
        // button.
        step();
    }
    void tap(const std::string& path) {
        // The tap in the message is sent only when the assertion fails, to show the console's
        // reply.
        ASSERT_TRUE(answered("tap " + path)) << run("tap " + path);
        step();
    }
    std::string sceneName() { return scenes().activeScene()->name(); }
    // Must start on the main panel, since the first tap is its Play button.
    void chooseChapterOne() {
        tap("/MenuCanvas/Panel0/Play");
        tap("/MenuCanvas/Panel2/Hunter2");
        tap("/MenuCanvas/Panel1/Chapter1");
        ASSERT_EQ(activePanels(), std::vector<std::string>{"Panel4"});
        // Waits 5.5 s and 20 frames in all, after which the callers expect the next scene to be
        // active.
        stepSeconds(3.0f + 20 * kFrame + 2.0f + 0.5f);
    }
};

TEST_F(MenuSceneTest, AFreshInstallConnectsShowsNoPanelThenTheMainPanel) {
    load("Menu");
    step();
    EXPECT_EQ(panel(), 7);
    EXPECT_EQ(activePanels(), std::vector<std::string>{"Panel7"});
    // Stops just short of the 3 s mark to show that the counter has not moved early; the next line
    // then allows 60 frames for the change.
    stepSeconds(2.9f);
    EXPECT_EQ(panel(), 7) << "the connecting bar starts 3 s after the scene";
    ASSERT_TRUE(stepUntilPanel(-1, 60));
    EXPECT_TRUE(activePanels().empty());
    ASSERT_TRUE(stepUntilPanel(0, 60 * 8));
    step();
    EXPECT_EQ(activePanels(), std::vector<std::string>{"Panel0"});
}

TEST_F(MenuSceneTest, TheFirstChapterPlaysTheIntroOnceThenGoesStraightToTheChapterScene) {
    reachMainPanel();
    chooseChapterOne();
    EXPECT_EQ(sceneName(), "Intro");
    EXPECT_EQ(prefs().getInt("Is Demo"), 1);

    // The second pass keeps the preferences of the first, where "Is Demo" now reads 1. The same
    // taps must therefore lead to another scene.
    reachMainPanel();
    chooseChapterOne();
    EXPECT_EQ(sceneName(), "Levels");
    // Levels holds the roots of both chapters, so the scene name alone does not tell which one was
    // started.
    EXPECT_TRUE(scenes().findByPath("/Ch1Root")->activeInHierarchy());
    EXPECT_FALSE(scenes().findByPath("/Ch2Root")->activeInHierarchy());
}

TEST_F(MenuSceneTest, OnlyTheFirstChapterCardIsOpenOnAFreshInstall) {
    reachMainPanel();
    tap("/MenuCanvas/Panel0/Play");
    tap("/MenuCanvas/Panel2/Hunter1");
    // Asks first whether the command works at all, so a wrong path or field name shows up apart
    // from a wrong value.
    EXPECT_TRUE(answered("get /MenuCanvas/Panel1/Chapter1 Button.interactable"));
    EXPECT_EQ(value("get /MenuCanvas/Panel1/Chapter1 Button.interactable"), true);
    EXPECT_EQ(value("get /MenuCanvas/Panel1/Chapter2 Button.interactable"), false);
    EXPECT_EQ(value("get /MenuCanvas/Panel1/Chapter3 Button.interactable"), false);
    EXPECT_EQ(prefs().getInt("EnemySelection"), 1);
}

TEST_F(MenuSceneTest, ATorchBoughtWithExactlyItsPriceLeavesNoCoinsAndIsKeptAcrossRuns) {
    // The process id in the name keeps test runs at the same time apart. A file left by an earlier
    // process with the same id is removed first, as its coins or unlocked torches would spoil the
    // result.
    const auto file =
        std::filesystem::temp_directory_path() / ("hh-menu-" + std::to_string(getpid()) + ".sqlite");
    std::filesystem::remove(file);
    // Put in place before the menu loads, so the scene works on the file from its start.
    engine_->setPrefs(engine::Prefs::openFile(file));
    reachMainPanel();
    // Exactly the price: 50 coins must be enough, and 0 must remain.
    ASSERT_TRUE(answered("prefs set Coins int 50"));
    tap("/MenuCanvas/Panel0/TorchShop");
    EXPECT_EQ(activePanels(), std::vector<std::string>{"Panel5"});
    tap("/MenuCanvas/Panel5/Next");
    EXPECT_TRUE(scenes().findByPath("/MenuCanvas/Panel5/Buy")->activeInHierarchy());
    tap("/MenuCanvas/Panel5/Buy");
    EXPECT_EQ(prefs().getInt("Coins"), 0);
    EXPECT_FALSE(scenes().findByPath("/MenuCanvas/Panel5/Lock")->activeInHierarchy());
    step();

    engine_->setPrefs(engine::Prefs::inMemory()); // closes the file, as quitting does
    // A second store opened from the same file sees what was written to disk, not what the menu
    // held in memory.
    const engine::Prefs restarted = engine::Prefs::openFile(file);
    EXPECT_EQ(restarted.getInt("Coins"), 0);
    EXPECT_EQ(restarted.getInt("unlock_Torch1"), 1);
    std::filesystem::remove(file);
}

TEST_F(MenuSceneTest, ALanguageEntrySwitchesTheMenuAndIsStored) {
    reachMainPanel();
    tap("/MenuCanvas/Panel0/Settings");
    tap("/MenuCanvas/Panel3/Language");
    // Gives the language list time to open before one of its entries is tapped.
    stepSeconds(0.7f);
    tap("/MenuCanvas/Panel3/LangList/Entries/Lang_ru");
    // The preference holds the language's index, not its code.
    EXPECT_EQ(prefs().getInt(Localization::kStoredKey), Localization::indexOf("ru"));
    EXPECT_EQ(value("get /MenuCanvas/Panel3/Back/Label Text.text"), std::string("НАЗАД"));
    EXPECT_EQ(value("get /MenuCanvas/Messages/Msg4/Text Text.text"), std::string("ЯЗЫК: РУССКИЙ"));
    tap("/MenuCanvas/Panel3/Back");
    EXPECT_EQ(value("get /MenuCanvas/Panel0/Play/Label Text.text"), std::string("ИГРАТЬ"))
        << "a text hidden during the switch shows the new language when its panel opens";
}

// Every LocalizedText key of a scene file, with the object names on its way.
void collectKeys(const nlohmann::json& object, std::set<std::string>& keys) {
    // A missing list reads as an empty one, so an object without children ends the recursion. The
    // set keeps a key used by several texts once.
    for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "") == "LocalizedText") keys.insert(component.value("key", ""));
    for (const auto& child : object.value("children", nlohmann::json::array()))
        collectKeys(child, keys);
}

TEST(ShippedStringsTest, EveryKeyOfTheShippedScenesIsTranslatedIntoEveryLanguage) {
    Localization::setRoot(std::filesystem::path(HH_SOURCE_DIR) / "assets");
    std::set<std::string> keys;
    for (const char* scene : {"Menu", "Intro", "Levels"}) {
        std::ifstream in(std::filesystem::path(HH_SOURCE_DIR) / "scenes" / (std::string(scene) + ".json"));
        const auto data = nlohmann::json::parse(in, nullptr, false);
        // A file that cannot be opened leaves nothing to parse and fails here too, with the
        // scene's name.
        ASSERT_FALSE(data.is_discarded()) << scene;
        for (const auto& object : data["objects"])
            collectKeys(object, keys);
    }
    // With no keys the loops below would pass without checking a thing, so a change in the scene
    // format that hides the keys must fail here.
    ASSERT_GT(keys.size(), 50u);
    for (const auto& language : Localization::languages())
        for (const std::string& key : keys)
            EXPECT_TRUE(Localization::hasText(language.code, key)) << language.code << ".json lacks " << key;
    Localization::setRoot({});
}

} // namespace
