/*
 * Checks how scene and prefab files on disk become live objects, and how bad ones are refused. The
 * fixture prepares a folder whose build list names two scenes; each test writes the JSON it needs,
 * loads it by index or name, and examines the objects, the recorders' journal or the log. A load
 * is either immediate or put off to the end of the frame, and the tests cover both. A table of
 * broken files shows that a failed load names the fault and leaves the running scene in place.
 */
#include "engine/core/Log.h"
#include "support/Recorder.h"
#include "support/SceneFolderFixture.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::HasSubstr;
using testing_support::Recorder;

class SceneLoaderTest : public testing_support::SceneFolderFixture {
protected:
    SceneLoaderTest() {
        Recorder::journal.clear();
        // The position in this list is the build index, so Good is scene 0 and Broken is scene 1
        // in the tests below.
        useFolder(R"(["Good", "Broken"])");
    }
};

TEST_F(SceneLoaderTest, BuildsObjectsComponentsAndReferencesThenStartsThemInSceneOrder) {
    // The door's target is id 3, an object that comes later in the file, so references can be
    // resolved only once the objects exist.
    write("Good.json", R"({"objects": [
      {"id": 1, "name": "House", "layer": "Enemy", "children": [
        {"id": 2, "name": "Door 3", "tag": "Door", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "components": [{"type": "Recorder", "label": "door", "target": 3, "points": [1, 3]}]},
        {"id": 3, "name": "Key", "active": false, "components": [{"type": "Recorder", "label": "key"}]}
      ]}]})");
    ASSERT_TRUE(engine_->scenes().loadSceneNow(0));
    auto& scenes = engine_->scenes();
    engine::GameObject* door = scenes.findByPath("/House/Door 3");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->tag(), "Door");
    // The file gives the layer by name, and "Enemy" must come out as number 9.
    EXPECT_EQ(scenes.findByPath("/House")->layer(), 9);
    EXPECT_NEAR(door->transform().position().z, 3, 1e-5);
    auto* recorder = door->getComponent<Recorder>();
    EXPECT_EQ(recorder->target.get(), scenes.findByPath("/House/Key"));
    ASSERT_EQ(recorder->points.size(), 2u);
    // The ids in the points array name objects, but each element ends up holding that object's
    // transform.
    EXPECT_EQ(recorder->points[0].get(), &scenes.findByPath("/House")->transform());
    // The inactive key was not awoken.
    EXPECT_EQ(Recorder::journal, (std::vector<std::string>{"door.Awake", "door.OnEnable"}));
}

TEST_F(SceneLoaderTest, LoadRequestTakesEffectAtTheEndOfTheFrameAndOldHandlesReadAsGone) {
    write("Good.json", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Recorder"}]}]})");
    write("Broken.json", R"({"objects": [{"id": 1, "name": "B"}]})");
    ASSERT_TRUE(engine_->scenes().loadSceneNow(0));
    engine::Handle<engine::GameObject> a(engine_->scenes().findByPath("/A"));
    // Held in a static field, so it outlives the scene it points into and has to read as empty
    // after the switch.
    Recorder::classTarget = a.get();
    // Success means only that the request was accepted. The index stays 0 until the step below
    // ends the frame, and then becomes 1.
    ASSERT_TRUE(engine_->scenes().loadScene("Broken"));
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), 0);
    step();
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), 1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(Recorder::classTarget); // a class-wide field naming an object of the earlier scene
    // Neither a name missing from the build list nor index 7 in a list of two is accepted.
    EXPECT_FALSE(engine_->scenes().loadScene("Nowhere"));
    EXPECT_FALSE(engine_->scenes().loadScene(7));
}

// One row of the table below: name becomes the suffix of the test's name, so it must be unique and
// made of letters and digits; text is the whole file; message is a piece of text the log must
// contain.
struct BrokenFile {
    const char* name;
    const char* text;
    const char* message;
};

class BrokenSceneTest : public SceneLoaderTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenSceneTest, IsRefusedWithAMessageNamingFileObjectAndField) {
    write("Good.json", R"({"objects": [{"id": 1, "name": "Keep"}]})");
    ASSERT_TRUE(engine_->scenes().loadSceneNow(0));
    write("Broken.json", GetParam().text);
    // Empties the log after the good scene has loaded, so that a match below can only come from
    // the broken one.
    engine::Log::clear();
    EXPECT_FALSE(engine_->scenes().loadSceneNow(1));
    // The lambda that joins the last ten log lines runs only if the check fails, because the
    // streamed part isn't evaluated otherwise.
    EXPECT_TRUE(engine::Log::contains(GetParam().message)) << "log: " << [] {
        std::string all;
        for (auto& line : engine::Log::recent(10)) all += line.text + "\n";
        return all;
    }();
    EXPECT_TRUE(engine::Log::contains("scene \"Broken\" did not start"));
    EXPECT_NE(engine_->scenes().findByPath("/Keep"), nullptr); // the game stays where it was
}

// Messages run from the file to the object's path and then the field, as far as each is known. Id
// 57 asked for by B inside A is reported at /A/B, Recorder.target, while text that can't be parsed
// has only the file name. A repeated id is blamed on the second object that uses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneTest,
    testing::Values(
        BrokenFile{"NotJson", "{\"objects\": [", "Broken.json: is not valid JSON"},
        BrokenFile{"NoObjects", "{\"things\": []}", "Broken.json: expected {\"objects\": [...]}"},
        BrokenFile{"UnknownClass", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Nope"}]}]})",
                   "Broken.json: /A: Nope: unknown class"},
        BrokenFile{"UnknownField",
                   R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Recorder", "colour": 1}]}]})",
                   "Broken.json: /A: Recorder.colour: unknown field of Recorder"},
        BrokenFile{"WrongType",
                   R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Recorder", "calls": "x"}]}]})",
                   "Broken.json: /A: Recorder.calls: expected an integer"},
        BrokenFile{"MissingId",
                   R"({"objects": [{"id": 1, "name": "A", "children": [{"id": 2, "name": "B",
                       "components": [{"type": "Recorder", "target": 57}]}]}]})",
                   "Broken.json: /A/B: Recorder.target: no object with id 57 in this file"},
        BrokenFile{"BadArrayElement",
                   R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Recorder", "points": [1, "x"]}]}]})",
                   "Broken.json: /A: Recorder.points: element 1: expected the id of an object"},
        BrokenFile{"DuplicateId", R"({"objects": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})",
                   "Broken.json: /B: id: id 1 is used twice"},
        BrokenFile{"UnknownLayer", R"({"objects": [{"id": 1, "name": "A", "layer": "Ghosts"}]})",
                   "Broken.json: /A: layer: unknown layer \"Ghosts\""},
        BrokenFile{"BadVector", R"({"objects": [{"id": 1, "name": "A", "position": [1, 2]}]})",
                   "Broken.json: /A: position: expected an array of 3 numbers"},
        BrokenFile{"UnknownObjectKey", R"({"objects": [{"id": 1, "name": "A", "colour": 3}]})",
                   "Broken.json: /A: colour: unknown key"}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, PrefabsInstantiateWithTheirHooksAtOnceAndNamesCannotLeaveTheFolder) {
    write("Good.json", R"({"objects": [{"id": 1, "name": "Root"}]})");
    // A prefab file has a single root under "object". Target 1 is that root's id within this file,
    // although the loaded scene has an object with id 1 too.
    write("prefabs/Message.json", R"({"object": {"id": 1, "name": "Message", "children": [
        {"id": 2, "name": "Text", "components": [{"type": "Recorder", "label": "msg", "target": 1}]}]}})");
    ASSERT_TRUE(engine_->scenes().loadSceneNow(0));
    std::string error;
    auto prefab = engine_->scenes().prefab("Message", error);
    ASSERT_TRUE(prefab) << error;
    // Leaves only what instantiate itself causes. No step follows, so the hooks must have run
    // before it returned.
    Recorder::journal.clear();
    // glm takes w first, so (1, 0, 0, 0) is the identity rotation.
    engine::GameObject* made = engine_->scenes().instantiate(*prefab, {1, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Recorder::journal, (std::vector<std::string>{"msg.Awake", "msg.OnEnable"}));
    // The reference must lead to the root of the new copy, not to the scene's own object with the
    // same id.
    EXPECT_EQ(made->transform().find("Text")->gameObject().getComponent<Recorder>()->target.get(), made);
    EXPECT_NEAR(made->transform().position().x, 1, 1e-6);

    // Good.json does exist one level above the prefabs folder, so it is the form of the name that
    // must cause the refusal, not a missing file.
    EXPECT_FALSE(engine_->scenes().prefab("../Good", error));
    EXPECT_THAT(error, HasSubstr("not a plain prefab name"));
    EXPECT_FALSE(engine_->scenes().prefab("Missing", error));
    EXPECT_THAT(error, HasSubstr("no prefab \"Missing\""));
}

TEST(SceneFolderTest, RefusesBuildListsThatNameFilesOutsideTheFolder) {
    auto root = std::filesystem::temp_directory_path() / ("hh-folder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of this statement, so the text is on disk before open
    // reads it.
    std::ofstream(root / "build.json") << R"({"scenes": ["../../etc/passwd"]})";
    engine::SceneFolder folder;
    std::string error;
    EXPECT_FALSE(engine::SceneFolder::open(root, folder, error));
    EXPECT_THAT(error, HasSubstr("is not a plain scene name"));
    // The checks above don't end the test when they fail, so the folder is removed in that case
    // too.
    std::filesystem::remove_all(root);
}
