/*
 * These tests cover the look ray, which runs as frames pass and turns the object in front of the
 * player into a prompt, and the work the hub does when a chapter starts. The object's tag picks
 * the prompt, and the ray also records its hit, the last door or key, and the jail buttons for the
 * tap handlers to use. The start resets the class-wide fields to the chapter's values and finds
 * the player, key and HUD. The last tests edit copies of the scene data to check that incomplete
 * scenes are refused and that the hub starts ahead of other scripts.
 */
#include "enemies/DogAttack.h"
#include "enemies/EnmyRoomSilence.h"
#include "enemies/PatrolBehavior.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/support/HubFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

using game::RayCastingObjects;
using Strings = std::vector<std::string>;

namespace {

class LookRayTest : public hub_testing::HubFixture {};

TEST_F(LookRayTest, EachTagShowsItsOwnPromptAndHidesEveryOther) {
    startChapter(1);
    struct Case {
        const char* target;
        Strings shown;
    };
    // Door to key in one turn: the door prompt goes in the same frame the key prompt comes.
    const Case cases[] = {
        {"/Door0", {"DoorPrompt"}},  {"/Key", {"KeyPrompt"}},     {"/Decoy", {"DecoyPrompt"}},
        {"/Crate", {"HitPrompt"}},   {"/Vase", {"BreakPrompt"}},  {"/Bucket", {"PickPrompt"}},
        {"/Glow", {"GlowPrompt"}},   {"/Jail1", {"JailPrompt1"}}, {"/Jail2", {"JailPrompt2"}},
        {"/Jail3", {"JailPrompt3"}}, {"/Door0", {"DoorPrompt"}},  {"/Plain", {}},
    };
    // All looks share one scene, so each one must also hide the prompt left by the look before.
    // The untagged /Plain comes last and has to clear the door prompt.
    for (const Case& c : cases) {
        lookAt(c.target);
        EXPECT_EQ(shownPrompts(), c.shown) << c.target;
        EXPECT_EQ(hub().hit.gameObject.get(), &object(c.target)) << c.target;
    }
}

TEST_F(LookRayTest, DoorsAndKeysAreRememberedForChapterThreeAndJailButtonsStayRecorded) {
    startChapter(1);
    lookAt("/Door0");
    EXPECT_EQ(RayCastingObjects::fetchInfo_4C3.get(), &object("/Door0"));
    lookAt("/Key");
    EXPECT_EQ(RayCastingObjects::fetchInfo_4C3.get(), &object("/Key"));
    // A jail button and a crate are both hit here, and neither may replace the remembered key. The
    // jail button goes into its own field instead, and the crate does not clear that.
    lookAt("/Jail2");
    lookAt("/Crate");
    EXPECT_EQ(RayCastingObjects::fetchInfo_4C3.get(), &object("/Key"))
        << "only doors and keys are remembered";
    EXPECT_EQ(hub().hhtht2.get(), &object("/Jail2")) << "the jail button looked at last stays recorded";
    EXPECT_EQ(hub().hhtht1.get(), nullptr);
}

TEST_F(LookRayTest, AMissKeepsEveryPromptAndTheLastRememberedObject) {
    startChapter(1);
    lookAt("/Door0");
    // A miss differs from hitting an untagged object: the hit is emptied, but the prompts stay as
    // they were, where /Plain would have hidden them.
    lookAt("/Sky");
    EXPECT_EQ(shownPrompts(), Strings{"DoorPrompt"});
    EXPECT_FALSE(hub().hit.gameObject);
    EXPECT_EQ(RayCastingObjects::fetchInfo_4C3.get(), &object("/Door0"));
}

TEST_F(LookRayTest, WithThePromptGateShutOnlyKeysAndDecoysShowAndMatchingPromptsKeepTheirState) {
    startChapter(1);
    // This look happens with the gate still open and brings up the hit prompt, so there is
    // something to keep once the gate shuts.
    lookAt("/Crate");
    RayCastingObjects::hand_Controller = 1;
    lookAt("/Crate");
    EXPECT_EQ(shownPrompts(), Strings{"HitPrompt"}) << "a matching prompt behind a shut gate keeps its state";
    // The hit prompt does not match a door and goes away, while the door's own prompt keeps its
    // hidden state, so nothing is shown.
    lookAt("/Door0");
    EXPECT_EQ(shownPrompts(), Strings{});
    EXPECT_EQ(RayCastingObjects::fetchInfo_4C3.get(), nullptr)
        << "a door behind a shut gate is not remembered";
    // The gate holds back the jail prompt but not the recording of the button.
    lookAt("/Jail1");
    EXPECT_EQ(shownPrompts(), Strings{});
    EXPECT_EQ(hub().hhtht1.get(), &object("/Jail1"));
    lookAt("/Key");
    EXPECT_EQ(shownPrompts(), Strings{"KeyPrompt"});
    lookAt("/Decoy");
    EXPECT_EQ(shownPrompts(), Strings{"DecoyPrompt"});
}

TEST_F(LookRayTest, TheRayReachesAsFarAsTheRangeSays) {
    startChapter(1);
    lookAt("/Door0");
    // At 12 units the key is beyond the reach of 5, so this look is a miss and the door prompt
    // stays. With a reach of 100 the same look hits the key.
    lookAt("/FarKey");
    EXPECT_EQ(shownPrompts(), Strings{"DoorPrompt"}) << "12 units away is out of the 5-unit reach";
    RayCastingObjects::rayRange = 100;
    lookAt("/FarKey");
    EXPECT_EQ(shownPrompts(), Strings{"KeyPrompt"});
}

TEST_F(LookRayTest, ThePromptsFollowTheLookWhileTheGameIsPaused) {
    startChapter(1);
    // With the time scale at 0 game time stands still, so this fails if the ray is tied to scaled
    // time.
    engine_->time().setTimeScale(0.0f);
    lookAt("/Glow");
    EXPECT_EQ(shownPrompts(), Strings{"GlowPrompt"});
}

// Class-wide fields outlive the scene: the start brings every one of them to the chapter's value, whatever
// an earlier scene left.
TEST_F(LookRayTest, SceneStartSetsTheChapterValues) {
    // Holds a pointer to the class-wide field, so the same table can first spoil the values and
    // then check them.
    struct Row {
        const char* field;
        int* value;
        int chapter1;
        int chapter2;
    };
    // Only discHandler (0 or 8) and swichsCounter (0 or 6) differ between the chapters; the other
    // rows expect the same value in both. A new field that is reset at the start belongs in this
    // table.
    const Row rows[] = {
        {"dogyLokrCnter", &RayCastingObjects::dogyLokrCnter, 0, 0},
        {"isShowingAD", &RayCastingObjects::isShowingAD, 1, 1},
        {"makeItFALSE", &RayCastingObjects::makeItFALSE, 0, 0},
        {"swichOnOffCntr", &RayCastingObjects::swichOnOffCntr, 0, 0},
        {"discSwicher", &RayCastingObjects::discSwicher, 1, 1},
        {"discHandler", &RayCastingObjects::discHandler, 0, 8},
        {"hintingGoldKeyContr", &RayCastingObjects::hintingGoldKeyContr, 0, 0},
        {"globalHintControler", &RayCastingObjects::globalHintControler, 1, 1},
        {"babyLerpCamContr", &RayCastingObjects::babyLerpCamContr, 0, 0},
        {"jail2Enabled", &RayCastingObjects::jail2Enabled, 8, 8},
        {"jailDorBreakCont", &RayCastingObjects::jailDorBreakCont, 0, 0},
        {"_2ndChapJailCont", &RayCastingObjects::_2ndChapJailCont, 0, 0},
        {"stopKeyCounter", &RayCastingObjects::stopKeyCounter, 1, 1},
        {"jailLvlCompltCnter", &RayCastingObjects::jailLvlCompltCnter, 1, 1},
        {"yy", &RayCastingObjects::yy, 0, 0},
        {"bJailCounter", &RayCastingObjects::bJailCounter, 0, 0},
        {"dgDrOpCntr", &RayCastingObjects::dgDrOpCntr, 0, 0},
        {"rayRange", &RayCastingObjects::rayRange, 5, 5},
        {"keyFondContr", &RayCastingObjects::keyFondContr, 0, 0},
        {"hand_Controller", &RayCastingObjects::hand_Controller, 0, 0},
        {"door_Controller", &RayCastingObjects::door_Controller, 0, 0},
        {"swichsCounter", &RayCastingObjects::swichsCounter, 0, 6},
        {"ActivationDistance", &game::DogAttack::ActivationDistance, -1, -1},
        {"oneTimeDemo", &game::PatrolBehavior::oneTimeDemo, 1, 1},
        {"oneTimeAd", &game::PatrolBehavior::oneTimeAd, 1, 1},
    };
    for (int chapter : {1, 2}) {
        // 77 is no row's expected value, so a field that the start forgets to reset shows up by
        // name.
        for (const Row& row : rows)
            *row.value = 77;
        RayCastingObjects::rayRange = 0; // a ray of no length would hide a missed reset behind the look
        startChapter(chapter);
        for (const Row& row : rows)
            EXPECT_EQ(*row.value, chapter == 1 ? row.chapter1 : row.chapter2)
                << row.field << " in chapter " << chapter;
    }
}

TEST_F(LookRayTest, SceneStartFindsThePlayerTheFirstKeyAndTheHud) {
    startChapter(1);
    EXPECT_EQ(hub().player.get(), &object("/Player"));
    // /FarKey brings up the key prompt too, so this also pins down which of the keys the hub
    // picks.
    EXPECT_EQ(hub().keys.get(), &object("/Key").transform());
    EXPECT_EQ(hub().gmply.get(), &object("/HUD").get<game::GamePlay>());
    EXPECT_FALSE(object("/TryLight1").activeSelf());
    EXPECT_FALSE(object("/TryLight2").activeSelf());
    EXPECT_TRUE(object("/TryLight0").activeSelf());
}

TEST_F(LookRayTest, ChapterOneShowsTheIntroFigureOfTheChosenEnemy) {
    // The figures 1 to 3 are /Device21 to /Device23, so selection 2 shows only /Device22.
    // Selections 0 and 4 match no figure and show none.
    for (int selection : {0, 1, 2, 3, 4}) {
        // Stored before the chapter starts, because the choice takes effect at the start.
        prefs().setInt("EnemySelection", selection);
        startChapter(1);
        for (int figure = 1; figure <= 3; ++figure)
            EXPECT_EQ(object("/Device" + std::to_string(20 + figure)).activeSelf(), figure == selection)
                << "selection " << selection << ", figure " << figure;
    }
    // Selection 2 would show /Device22 in chapter 1, so the figure staying hidden is down to the
    // chapter.
    prefs().setInt("EnemySelection", 2);
    startChapter(2);
    EXPECT_FALSE(object("/Device22").activeSelf()) << "chapter 2 has no intro";
}

TEST_F(LookRayTest, ChapterTwoStartsWithItsFirstDoorsOpenAndTheJailBoyGone) {
    startChapter(2);
    // Doors 0 to 4 play the opening clip and lose their tag; doors 5 to 13 stay shut.
    for (int door = 0; door < 14; ++door) {
        const std::string path = "/Door" + std::to_string(door);
        EXPECT_EQ(playing(path, "Open All"), door < 5) << path;
        if (door < 5) {
            EXPECT_EQ(object(path).tag(), "Untagged") << path;
        }
    }
    EXPECT_FALSE(object("/Device8").activeSelf());
    // The ray still hits the opened door, but without a tag it has no prompt to show.
    lookAt("/Door0");
    EXPECT_EQ(shownPrompts(), Strings{}) << "no door prompt until a door is tagged again";
}

// The scene data must hold every element the game addresses; the loader says which one is missing.
TEST_F(LookRayTest, AChapterSceneWithoutAnAddressedElementIsRefused) {
    struct Case {
        const char* field;
        std::size_t keep; // elements left in the array
        const char* error;
    };
    // The number kept is also the index of the first missing element: an array cut to 11 holds 0
    // to 10, so the error names 11.
    const Case cases[] = {
        {"all_Doors", 11, "RayCastingObjects.all_Doors: element 11 is missing"},
        {"all_ObjDevics", 19, "RayCastingObjects.all_ObjDevics: element 19 is missing"},
        {"allMusicSources", 6, "RayCastingObjects.allMusicSources: element 6 is missing"},
    };
    for (const Case& c : cases) {
        // Each row edits its own copy, so neither the shared test scenes nor the next row see the
        // cut.
        const std::filesystem::path folder = uniqueTempFolder("hub-needs");
        std::filesystem::create_directories(folder);
        copySceneFiles(testScenes("interaction"), folder);
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(folder / "Levels.json"));
        for (auto& item : scene["objects"])
            if (item["name"] == "Hub")
                item["components"][0][c.field].get_ref<nlohmann::json::array_t&>().resize(c.keep);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before the scene is loaded.
        std::ofstream(folder / "Levels.json") << scene.dump();
        useScenes(folder);
        // Cleared so that the message looked for below must come from this load.
        engine::Log::clear();
        EXPECT_FALSE(scenes().loadSceneNow(0)) << c.field;
        EXPECT_TRUE(engine::Log::contains("Levels.json: /Hub: " + std::string(c.error))) << c.field;
        std::filesystem::remove_all(folder);
    }
}

// The sleeping-enemy room takes the player the hub finds at its start, even when the room stands first.
TEST_F(LookRayTest, TheHubStartsBeforeAScriptWhoseObjectStandsAheadOfIt) {
    const std::filesystem::path folder = uniqueTempFolder("hub-first");
    std::filesystem::create_directories(folder);
    copySceneFiles(testScenes("interaction"), folder);
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(folder / "Levels.json"));
    auto& objects = scene["objects"].get_ref<nlohmann::json::array_t&>();
    // Finds the room in the object list; the assertion below guards the rotate, which needs an
    // element to exist at that position.
    const auto room = std::find_if(objects.begin(), objects.end(),
                                   [](const nlohmann::json& item) { return item["name"] == "EnemyRoom"; });
    ASSERT_NE(room, objects.end());
    // Moves the room to the front and keeps the order of the rest, so A, B, Room, C becomes Room,
    // A, B, C.
    std::rotate(objects.begin(), room, room + 1);
    std::ofstream(folder / "Levels.json") << scene.dump();
    useScenes(folder);
    startChapter(2);
    // The room can hold the player only if the hub had already found it, so the hub must start
    // first although the room stands ahead in the list.
    EXPECT_EQ(object("/EnemyRoom").get<game::EnmyRoomSilence>().this_Player.get(),
              &object("/Player").transform());
    std::filesystem::remove_all(folder);
}

TEST_F(LookRayTest, ADoorWithoutItsAnimationPlayerIsRefused) {
    const std::filesystem::path folder = uniqueTempFolder("hub-needs");
    std::filesystem::create_directories(folder);
    copySceneFiles(testScenes("interaction"), folder);
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(folder / "Levels.json"));
    // The door itself stays in the list and loses just its first component. The array keeps its
    // full length, so it is the check on the element's component that has to refuse the scene.
    for (auto& item : scene["objects"])
        if (item["name"] == "Door7") item["components"].erase(0);
    std::ofstream(folder / "Levels.json") << scene.dump();
    useScenes(folder);
    EXPECT_FALSE(scenes().loadSceneNow(0));
    EXPECT_TRUE(
        engine::Log::contains("RayCastingObjects.all_Doors: element 7 (/Door7) has no Animation component"));
    std::filesystem::remove_all(folder);
}

} // namespace
