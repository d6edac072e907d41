// Captions read out the sounds a player must not miss: a localized line for 2.5 s of real time, at most two,
// each once while it shows, on unless the player switched them off on the menu.
#include "interaction/Captions.h"

#include "ProgressKeys.h"
#include "enemies/HunterSounds.h"
#include "enemies/support/HuntSceneFixture.h"
#include "engine/localization/Localization.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "hud/support/HudSceneFixture.h"
#include "interaction/RayCastingObjects.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

using engine::Localization;
using game::Captions;
using Keys = std::vector<std::string>;

// One key for each sound cue; the language test below looks up every one of them.
const char* const kCueKeys[] = {"caption.hunter_steps", "caption.dog_growl", "caption.hunter_chase",
                                "caption.door",         "caption.key_fall",  "caption.baby_cry"};

// The chapter scene in miniature with the caption lines a chapter scene holds (scenes/captions).
class CaptionsTest : public hud_testing::HudSceneFixture {
protected:
    // Works on a private copy of the scene folder, because Levels.json is rewritten with the
    // caption objects added and the shared test scene must stay as it is.
    CaptionsTest() : folder_(uniqueTempFolder("captions")) {
        std::filesystem::create_directories(folder_);
        copySceneFiles(testScenes("hud"), folder_);
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(folder_ / "Levels.json"));
        const nlohmann::json lines =
            nlohmann::json::parse(std::ifstream(testScenes("hud") / "captions" / "CaptionLines.json"));
        for (const nlohmann::json& object : lines["objects"])
            scene["objects"].push_back(object);
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // disk before useScenes points the loader at the folder.
        std::ofstream(folder_ / "Levels.json") << scene.dump();
        useScenes(folder_);
    }
    ~CaptionsTest() override {
        // The scenes are unloaded first, so that nothing loaded from the folder is still alive
        // when it is deleted.
        scenes().unloadAll();
        std::filesystem::remove_all(folder_);
    }

    Captions& captions() { return component<Captions>("/CaptionsCanvas/Captions"); }
    std::string line(int index) {
        const std::string path = "/CaptionsCanvas/Captions/Line" + std::to_string(index);
        return shown(path) ? component<engine::Text>(path + "/Text").text : "";
    }
    void cue(const char* key) { Captions::show(scenes(), key); }

private:
    std::filesystem::path folder_;
};

TEST_F(CaptionsTest, EveryCueHasItsOwnLineInEveryLanguage) {
    for (const engine::Language& language : Localization::languages()) {
        for (const char* key : kCueKeys)
            EXPECT_TRUE(Localization::hasText(language.code, key)) << language.code << " " << key;
        EXPECT_TRUE(Localization::hasText(language.code, "settings.captions")) << language.code;
    }
}

TEST_F(CaptionsTest, ACaptionShowsInTheChosenLanguageForItsTimeInRealSecondsPausedOrNot) {
    // At time scale 0 the game clock stands still, so the second pass only succeeds if the
    // caption's timer runs on real time.
    for (float timeScale : {1.0f, 0.0f}) {
        ASSERT_TRUE(Localization::setLanguage(prefs(), "de"));
        startChapter(1);
        engine_->time().setTimeScale(timeScale);
        cue("caption.door");
        EXPECT_EQ(line(0), Localization::text("de", "caption.door")) << timeScale;
        // Guards against the English text being shown in place of the chosen language, and against
        // the two lines being the same, which would make the check above prove little.
        EXPECT_NE(line(0), Localization::text("en", "caption.door")) << timeScale;
        EXPECT_EQ(line(1), "") << timeScale;
        // 2.4 s is just inside the 2.5 s a caption lasts; the further 0.15 s makes 2.55 s, just
        // past it.
        stepSeconds(2.4f);
        EXPECT_EQ(captions().showing(), Keys{"caption.door"}) << timeScale;
        stepSeconds(0.15f);
        EXPECT_EQ(captions().showing(), Keys{}) << timeScale;
        EXPECT_EQ(line(0), "") << timeScale;
    }
}

TEST_F(CaptionsTest, TheSameCaptionIsNotRepeatedWhileItShowsNorKeptLonger) {
    startChapter(1);
    cue("caption.hunter_steps");
    stepSeconds(1.5f);
    // Cued again at 1.5 s. A restarted timer would keep the caption until 4.0 s, so finding it
    // gone at 1.5 + 1.1 = 2.6 s shows that the repeat did not extend it.
    cue("caption.hunter_steps");
    EXPECT_EQ(captions().showing(), Keys{"caption.hunter_steps"});
    EXPECT_EQ(line(1), "");
    stepSeconds(1.1f);
    EXPECT_EQ(captions().showing(), Keys{}) << "it goes 2.5 s after it came";
    cue("caption.hunter_steps");
    EXPECT_EQ(captions().showing(), Keys{"caption.hunter_steps"}) << "once gone, it can come again";
}

TEST_F(CaptionsTest, TwoCaptionsStackNewestAtTheBottomAndAThirdPushesTheOldestOut) {
    startChapter(1);
    const std::string door = Localization::text(prefs(), "caption.door");
    const std::string key = Localization::text(prefs(), "caption.key_fall");
    cue("caption.door");
    stepSeconds(1.0f);
    cue("caption.key_fall");
    EXPECT_EQ(line(0), key);
    EXPECT_EQ(line(1), door);
    // Now 2.6 s after the door's cue but only 1.6 s after the key's, so just the door's time has
    // run out.
    stepSeconds(1.6f);
    EXPECT_EQ(line(0), key) << "the door's caption has gone; the key's stays where it was";
    EXPECT_EQ(line(1), "");
    // The key's caption is still up, so the door's takes the second place and the chase's is one
    // too many: the key's, now the oldest, has to go. showing() lists the newest first.
    cue("caption.door");
    cue("caption.hunter_chase");
    EXPECT_EQ(captions().showing(), (Keys{"caption.hunter_chase", "caption.door"}));
    EXPECT_EQ(line(0), Localization::text(prefs(), "caption.hunter_chase"));
    EXPECT_EQ(line(1), door);
    // The key's caption had 0.9 s left when it was pushed out. Both newer captions are still up
    // after 2.4 s, so neither took over that remaining time.
    stepSeconds(2.4f);
    EXPECT_EQ(captions().showing(), (Keys{"caption.hunter_chase", "caption.door"}))
        << "the caption that came into the slot of the one pushed out has its own full time";
}

TEST_F(CaptionsTest, TheStoredSwitchIsOnUntilThePlayerTurnsItOff) {
    struct Case {
        std::optional<int> stored;
        bool shown;
    };
    // In this order: the store starts without the key.
    for (const Case& c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}}) {
        // An empty value leaves the key unwritten, which tests the default; it has to differ from
        // a stored 0, which means off.
        if (c.stored) prefs().setInt(game::keys::kCaptions, *c.stored);
        EXPECT_EQ(Captions::switchedOn(prefs()), c.shown);
        startChapter(1);
        cue("caption.door");
        EXPECT_EQ(shown("/CaptionsCanvas/Captions/Line0"), c.shown) << c.stored.value_or(-1);
    }
}

TEST_F(CaptionsTest, ADoorTheHubOpensWithItsSoundIsCaptionedAndALockedOneIsNot) {
    constexpr int kDoorPrompt = 1;
    struct Case {
        int door;
        bool captioned;
    };
    for (const Case& c : {Case{3, true}, Case{4, true}, Case{8, true}, Case{0, false}, Case{9, false}}) {
        // Loading again for each case starts without captions. Otherwise the line from one door
        // would still be showing when the next is checked.
        startChapter(1);
        // The static door_Controller tells the hub which door the prompt is for, so it is set
        // after the load and before the click.
        game::RayCastingObjects::door_Controller = c.door;
        component<game::RayCastingObjects>("/House").OnclickHitOnGameObjects(kDoorPrompt);
        EXPECT_EQ(captions().showing(), c.captioned ? Keys{"caption.door"} : Keys{}) << "door " << c.door;
    }
}

TEST_F(CaptionsTest, ASceneWithoutCaptionLinesIgnoresTheCue) {
    // Goes back from the merged copy to the original folder, whose scene has no caption lines. The
    // cue then finds no Captions component and must simply do nothing.
    useScenes(testScenes("hud"));
    startChapter(1);
    cue("caption.door");
    EXPECT_EQ(scenes().find<Captions>(), nullptr);
}

// The switch on the shipped menu's settings panel.
class CaptionsSwitchTest : public game_testing::GameFixture {
protected:
    // Reads the face's own active flag, so the answer does not depend on whether the panel around
    // it is open.
    bool shown(const std::string& face) {
        return scenes().findByPath("/MenuCanvas/Panel3/Captions/" + face)->activeSelf();
    }
    void openSettings() {
        load("Menu");
        // The menu gets a frame to start before the command opens the settings panel, and another
        // afterwards so that the panel is up to date when it is read or tapped.
        step();
        EXPECT_EQ(run("call /MenuController Menu_S.OnclickMenuItem 3"), R"({"ok":true})");
        step();
    }
    void tap(const std::string& face) {
        EXPECT_EQ(run("tap /MenuCanvas/Panel3/Captions/" + face), R"({"ok":true})") << face;
        step();
    }
};

TEST_F(CaptionsSwitchTest, TheSettingsRowFlipsAndStoresTheSwitch) {
    openSettings();
    EXPECT_TRUE(shown("CaptionsOn"));
    EXPECT_FALSE(shown("CaptionsOff"));
    // The visible face stands for the current state, so tapping the On face switches captions off:
    // it stores 0 and swaps the faces. Tapping the Off face does the reverse.
    tap("CaptionsOn");
    EXPECT_EQ(prefs().getInt(game::keys::kCaptions), 0);
    EXPECT_FALSE(shown("CaptionsOn"));
    EXPECT_TRUE(shown("CaptionsOff"));
    tap("CaptionsOff");
    EXPECT_EQ(prefs().getInt(game::keys::kCaptions), 1);
    EXPECT_TRUE(shown("CaptionsOn"));
}

TEST_F(CaptionsSwitchTest, ASwitchStoredOffShowsItsOffFace) {
    // Written before the menu loads, so the face shown has to come from the store and not from a
    // tap.
    prefs().setInt(game::keys::kCaptions, 0);
    openSettings();
    EXPECT_FALSE(shown("CaptionsOn"));
    EXPECT_TRUE(shown("CaptionsOff"));
}

// A hunter heard nearby, and its chase, in the hunters' miniature scene with caption lines added.
class HunterCaptionsTest : public game_testing::HuntSceneFixture {
protected:
    // Adds to the scene loaded at the moment, so it is called after each startChapter. Box i and
    // text i belong together; here both sit on one object, and the boxes start hidden as no
    // caption is up yet.
    void addCaptionLines() {
        auto& captions = scene().createObject("Captions").addComponent<Captions>();
        for (engine::GameObject* box : makeObjects("CaptionLine", Captions::kLineCount, false)) {
            captions.lineBoxes.emplace_back(box);
            captions.lineTexts.emplace_back(box->addComponent<engine::Text>());
        }
    }
    Keys showing() { return object("/Captions").get<Captions>().showing(); }
};

TEST_F(HunterCaptionsTest, AHunterIsCaptionedWhileHeardRoamingAndAsItsChaseStarts) {
    struct Case {
        int doggy;
        float distance;
        int activation;
        Keys captions;
    };
    // With an activation distance of 3 the hunter at 9 m is near enough to be heard but not to
    // give chase, and doggy decides between growl and steps; at 30 m it is out of hearing. In the
    // last case 20 m is within the activation distance of 30, so the chase caption comes instead
    // of the roaming one.
    const Case cases[] = {{1, 30.0f, 3, {}},
                          {1, 9.0f, 3, {"caption.dog_growl"}},
                          {0, 9.0f, 3, {"caption.hunter_steps"}},
                          {1, 20.0f, 30, {"caption.hunter_chase"}}};
    for (const Case& c : cases) {
        // Each case gets a fresh scene, hunter and set of caption lines. The fields are set after
        // the load, so that loading cannot undo them, and one frame is enough for the cue.
        startChapter(1);
        addCaptionLines();
        dog().doggy = c.doggy;
        game::DogAttack::ActivationDistance = c.activation;
        playerAt(c.distance);
        step();
        EXPECT_EQ(showing(), c.captions) << "doggy " << c.doggy << " at " << c.distance;
    }
}

} // namespace
