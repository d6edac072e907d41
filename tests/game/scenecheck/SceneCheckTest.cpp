/*
 * Runs the scene checker over small scene folders kept beside the tests and compares what it
 * reports. Each test goes through check(), which opens a folder with a checker of its own and
 * returns a report with two lists: the problems found and the things checked. The fault rows
 * compare the whole problem list, while the other tests mostly look for parts of lines in the
 * checked list. CaptureCell exists for its class table alone: it gives the checker a field that
 * names a player start in one scene.
 */
#include "SceneCheck.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Where a capture puts the player, in the chapter scene only: elsewhere its cell is a stand-in far away.
struct CaptureCell : engine::Behaviour {
    engine::Handle<engine::GameObject> cell;
};
// Built during static initialisation, so the class is known before a test opens a folder. The
// scene name given to startsPlayerIn decides where the field counts: in Levels its cell /FarAway
// is held to the navigation mesh, in StandIn the same kind of cell must not be taken as a start.
const engine::ClassTable<CaptureCell> captureCellTable("CaptureCell", [](auto& t) {
    t.field("cell", &CaptureCell::cell).startsPlayerIn("Levels");
});

std::filesystem::path faultScenes() {
    return std::filesystem::path(HH_SOURCE_DIR) / "tests" / "game" / "scenecheck" / "scenes";
}

// A chapter scene of its own, short of the elements only the chapter scene must fill.
std::filesystem::path shortChapterScenes() {
    return std::filesystem::path(HH_SOURCE_DIR) / "tests" / "game" / "scenecheck" / "chapter";
}

// EXPECT and not ASSERT, because ASSERT may only be used in a function that returns void. The
// folder's error text goes into the failure message.
scene_check::SceneReport check(const std::string& scene,
                               const std::filesystem::path& folder = faultScenes()) {
    scene_check::SceneChecker checker;
    std::string error;
    EXPECT_TRUE(checker.open(folder, error)) << error;
    return checker.check(scene);
}

// Used for failure messages: one line per entry, and an empty text for an empty list.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Matches a part of a line, so a test can leave out the end of it, such as the figures after
// "navigation mesh of ".
bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

struct Fault {
    const char* scene;
    std::vector<std::string> messages; // each the whole of one problem line
};

// GoogleTest finds this overload by argument type and prints the scene name instead of the bytes
// of the struct.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.scene;
}

class SceneCheckFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(SceneCheckFaults, EachFaultNamesTheSceneTheObjectAndTheField) {
    const Fault& fault = GetParam();
    const scene_check::SceneReport report = check(fault.scene);
    // Vector equality fixes the number, the order and the full text of the problems, so an extra
    // report fails the row just as a lost one does.
    EXPECT_EQ(report.problems, fault.messages) << joined(report.problems);
}

// The scene name becomes the last part of the test's name, so it must be unique among the rows and
// hold only letters, digits and underscores. A row can expect several lines from one cause: in
// Levels the start /FarAway is reported once for chapter 1 and once for chapter 2.
INSTANTIATE_TEST_SUITE_P(
    FaultScenes, SceneCheckFaults,
    ::testing::Values(
        Fault{"Missing", {"Missing.json: listed in build.json as scene 9, but the file is missing"}},
        Fault{"Chap3", {"Chap3.json: listed in build.json as scene 11, but the game loads it as scene 2"}},
        Fault{"Levels",
              {"Levels.json: /Cut: Chase_n_Punch_Script.enemyRunners: element 2 is missing: the array has 2 "
               "elements",
               "Levels.json: /Cut: Chase_n_Punch_Script.enemyRunners: element 3 is missing: the array has 2 "
               "elements",
               "Levels.json: chapter 1: /FarAway: the player starts here, off the navigation mesh",
               "Levels.json: chapter 2: /FarAway: the player starts here, off the navigation mesh"}},
        Fault{"Dangling",
              {"Dangling.json: /GameController: Hints.hintObjects: element 1: no object with id 345 in this "
               "file"}},
        Fault{"NoMethod",
              {"NoMethod.json: /HintButton: Button.onClick: element 0: class Hints has no method "
               "\"OnClick_Hintz\""}},
        Fault{"WrongArgument",
              {"WrongArgument.json: /CloseButton: Button.onClick: element 0: the argument of "
               "GameObject.SetActive must be true or false, got \"no\""}},
        Fault{"OffMesh",
              {"OffMesh.json: /Key (key1): not on the navigation mesh (none within 2.5 m in sight of it)"}},
        // Two closets with a switch inside the front wall: the mesh outside is within reach of both, but
        // only the one with a 1.4 m doorway takes the mesh in where the switch is seen.
        Fault{"Closets",
              {"Closets.json: /Narrow/Switch (GlowBtns): not on the navigation mesh (none within 2.5 m in sight "
               "of it)"}},
        Fault{"Island", {"Island.json: /Switch (GlowBtns): not connected to where the player starts (/Player)"}},
        Fault{"NoPlayer", {"NoPlayer.json: no object tagged Player, the start to reach /Door from"}}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST(SceneCheck, ACleanSceneListsWhatItChecked) {
    const scene_check::SceneReport report = check("Clean");
    // An empty problem list alone would also come from a checker that looked at nothing, so the
    // lines below ask for proof that the binding and the key were really checked.
    EXPECT_TRUE(report.problems.empty()) << joined(report.problems);
    EXPECT_TRUE(anyLineHas(report.checked, "Clean.json: /Show: binding GameObject.SetActive"))
        << joined(report.checked);
    EXPECT_TRUE(anyLineHas(report.checked, "Clean.json: /Key (key1): reached from a start in"))
        << joined(report.checked);
}

// A place away from the player's own start counts as reached from where a class table says the game puts
// the player (here Levels.playPositions).
TEST(SceneCheck, APlaceIsReachedFromAnyStartTheClassTablesName) {
    const scene_check::SceneReport report = check("PutOnIsland");
    EXPECT_TRUE(report.problems.empty()) << joined(report.problems);
    // Both starts must stand in the same line: the player's own place and the one the class table
    // adds.
    EXPECT_TRUE(anyLineHas(report.checked, "the player starting at /Player, /IslandStart"))
        << joined(report.checked);
}

// The Levels row above holds the same capture cell to its start.
TEST(SceneCheck, AStartNamedForOneSceneIsNoStartInAnother) {
    const scene_check::SceneReport report = check("StandIn");
    EXPECT_TRUE(report.problems.empty()) << joined(report.problems);
    // Shows that the navigation check ran on this scene. Without it, the missing /FarAway below
    // could just mean that no start was looked at.
    EXPECT_TRUE(anyLineHas(report.checked, "StandIn.json: navigation mesh of ")) << joined(report.checked);
    EXPECT_FALSE(anyLineHas(report.checked, "/FarAway")) << joined(report.checked);
}

TEST(SceneCheck, TheChapterSceneNeedsFourCamerasForTheIntroAndFourGoldenKeys) {
    const scene_check::SceneReport report = check("Levels", shortChapterScenes());
    // Four elements are needed, indices 0 to 3. camSwicthes has 3, so index 2 is there but lacks
    // its Camera and index 3 is missing; goldenKeyReplecates has 2, so indices 2 and 3 are both
    // missing.
    EXPECT_EQ(
        report.problems,
        (std::vector<std::string>{
            "Levels.json: /Events: Events_Scripts.camSwicthes: element 2 (/Spare) has no Camera component",
            "Levels.json: /Events: Events_Scripts.camSwicthes: element 3 is missing: the array has 3 "
            "elements",
            "Levels.json: /Dog: DogAttack.goldenKeyReplecates: element 2 is missing: the array has 2 "
            "elements",
            "Levels.json: /Dog: DogAttack.goldenKeyReplecates: element 3 is missing: the array has 2 "
            "elements"}))
        << joined(report.problems);
}

// The reverse of the Missing row: there the build list names a scene that has no file, here the
// name asked for is not in the list. That one line is the whole report.
TEST(SceneCheck, ANameOutsideTheBuildListIsAProblem) {
    const scene_check::SceneReport report = check("Attic");
    EXPECT_EQ(report.problems, std::vector<std::string>{"Attic.json: not in the build list build.json"});
}

} // namespace
