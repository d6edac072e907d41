// Every data file the game reads, given in a form it cannot read: each read ends with one error line naming
// the file, and the game goes on where it was.
#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/input/InputBindings.h"
#include "engine/localization/StringTable.h"
#include "support/SceneFolderFixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/stat.h>

using testing::HasSubstr;

namespace {

// A new kind of file needs a case in the three functions below and in read(), and a place in the
// list of surfaces that the form tests run over.
enum class Surface { BuildList, Scene, Prefab, Bindings, Strings };

// Paths are relative to the test's root folder. The scene's name must match the second entry of
// the build list, and the prefab's the name that read() asks for.
const char* fileOf(Surface surface) {
    switch (surface) {
    case Surface::BuildList: return "build.json";
    case Surface::Scene: return "Broken.json";
    case Surface::Prefab: return "prefabs/Broken.json";
    case Surface::Bindings: return "bindings.json";
    case Surface::Strings: return "strings.json";
    }
    // Reached just for a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind is left out.
    return "";
}

// Becomes part of a test's name, where GoogleTest accepts letters, digits and underscores.
std::string surfaceName(Surface surface) {
    switch (surface) {
    case Surface::BuildList: return "BuildList";
    case Surface::Scene: return "Scene";
    case Surface::Prefab: return "Prefab";
    case Surface::Bindings: return "Bindings";
    case Surface::Strings: return "Strings";
    }
    return "";
}

// The limit gives both the size that a too large file must pass and the kind's wording in the
// expected error.
const engine::DataFile::Limit& limitOf(Surface surface) {
    switch (surface) {
    case Surface::BuildList: return engine::DataFile::kBuildList;
    case Surface::Scene: return engine::DataFile::kScene;
    case Surface::Prefab: return engine::DataFile::kPrefab;
    case Surface::Bindings: return engine::DataFile::kBindings;
    case Surface::Strings: return engine::DataFile::kStringTable;
    }
    return engine::DataFile::kScene;
}

// Balanced and therefore valid JSON: nested(2) is [[]]. A refusal then comes from the depth or
// from the value's type, not from the syntax.
std::string nested(int depth) { return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']'); }

class BadInputFilesFixture : public testing_support::SceneFolderFixture {
protected:
    // Sets up the state that expectStillAnswering looks for later: scene 0 playing and a table
    // holding one text. Broken is in the build list but gets no file here; the tests supply it.
    // The checks are EXPECT because ASSERT returns from the function, which a constructor does not
    // allow.
    BadInputFilesFixture() {
        useFolder(R"(["Keep", "Broken"])");
        write("Keep.json", R"({"objects": [{"id": 1, "name": "Keep"}]})");
        EXPECT_TRUE(engine_->scenes().loadSceneNow(0));
        write("strings.json", R"({"play": "Play"})");
        std::string error;
        EXPECT_TRUE(engine::StringTable::read(root_ / "strings.json", table_, error)) << error;
        // Without this, the good table would still lie where a test is about to put its bad one.
        std::filesystem::remove(root_ / "strings.json");
    }

    // Reads the surface's file as the game does: the error it gave, or empty when it was read.
    std::string read(Surface surface) {
        std::string error;
        // Scene errors are picked out of the log below, so lines from the setup must not be there.
        engine::Log::clear();
        switch (surface) {
        // The braces are needed because a later case label may not jump into the scope of folder.
        // The opened folder is thrown away; just the refusal matters.
        case Surface::BuildList: {
            engine::SceneFolder folder;
            if (engine::SceneFolder::open(root_, folder, error)) return {};
            break;
        }
        case Surface::Scene:
            if (engine_->scenes().loadSceneNow(1)) return {};
            // loadSceneNow hands back no error text, so it is taken from the log, which after the
            // clear holds what this load wrote.
            error = engine::Log::recent(2).front().text;
            break;
        case Surface::Prefab:
            if (engine_->scenes().prefab("Broken", error)) return {};
            break;
        case Surface::Bindings:
            // This and the string table are read into the members that already hold good data, so
            // a refused read that changed them halfway would show up in expectStillAnswering.
            if (bindings_.load(root_ / "bindings.json", error)) return {};
            break;
        case Surface::Strings:
            if (engine::StringTable::read(root_ / "strings.json", table_, error)) return {};
            break;
        }
        // An empty string means success to the callers, so a refusal that gave no reason needs a
        // text of its own to be told apart.
        return error.empty() ? "(a refusal without an error)" : error;
    }

    // The game goes on where it was: the kept scene plays, the controls and texts are as before.
    void expectStillAnswering() {
        // Runs two frames before looking, so that a scene change left waiting by the refused load
        // would have taken effect.
        step(2);
        EXPECT_EQ(engine_->scenes().activeBuildIndex(), 0);
        EXPECT_NE(engine_->scenes().findByPath("/Keep"), nullptr);
        EXPECT_EQ(bindings_.actionOf("W"), "forward");
        EXPECT_EQ(table_.find("play").value_or(""), "Play");
    }

    // Starts from the built-in keys, which include W for forward, so no good bindings file has to
    // be written.
    engine::InputBindings bindings_ = engine::InputBindings::defaults();
    engine::StringTable table_;
};

// Files the game must not read as data, whatever their kind: each is refused by its status or its size,
// before reading blocks or runs on.
enum class Form { Folder, Pipe, EndlessDevice, TooLarge, TooDeep, NotJson };

struct FormCase {
    Form form;
    const char* name;
    const char* message; // after "<file>: "; the size limit's message is built from the kind
};

const FormCase kForms[] = {
    {Form::Folder, "Folder", "is a folder, not a file"},
    {Form::Pipe, "Pipe", "is a pipe, not a file"},
    {Form::EndlessDevice, "EndlessDevice", "is a device, not a file"},
    {Form::TooLarge, "TooLarge", nullptr},
    {Form::TooDeep, "TooDeep", "nests arrays and objects deeper than 256 levels"},
    {Form::NotJson, "NotJson", "is not valid JSON: at line 1, column 2"},
};

class BadFileFormTest : public BadInputFilesFixture,
                        public testing::WithParamInterface<std::tuple<Surface, FormCase>> {
protected:
    void make(const std::filesystem::path& file, Form form, const engine::DataFile::Limit& limit) {
        // Creating a folder, a pipe or a link fails if the name is taken; removing a file that
        // does not exist is no error.
        std::filesystem::remove(file);
        switch (form) {
        case Form::Folder: std::filesystem::create_directory(file); break;
        // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
        // that did not check the status first would hang the test.
        case Form::Pipe: ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); break;
        // The link leads to a device that supplies zeros without end, so the check has to look at
        // the link's target, and reading until the end would not finish.
        case Form::EndlessDevice: std::filesystem::create_symlink("/dev/zero", file); break;
        // The brackets around limit.bytes spaces make the file two bytes too large. It is
        // otherwise a valid empty array, so the size is the sole reason to refuse it.
        case Form::TooLarge: std::ofstream(file) << "[" << std::string(limit.bytes, ' ') << "]"; break;
        // One level more than allowed, with all brackets closed, so that the depth alone is wrong.
        case Form::TooDeep: std::ofstream(file) << nested(engine::DataFile::kMaxJsonDepth + 1); break;
        case Form::NotJson: std::ofstream(file) << "{"; break;
        }
    }
};

TEST_P(BadFileFormTest, IsRefusedWithOneLineNamingTheFileAndTheGameGoesOn) {
    const auto [surface, form] = GetParam();
    const std::filesystem::path file = root_ / fileOf(surface);
    const engine::DataFile::Limit& limit = limitOf(surface);
    make(file, form.form, limit);
    // A form without a message of its own is TooLarge. Its text stops before the number, which
    // differs between kinds, and so it is compared as a part of the error.
    const std::string expected =
        file.string() + ": " +
        (form.message ? std::string(form.message) : "is larger than " + std::string(limit.kind) + " may be (at most ");
    EXPECT_THAT(read(surface), HasSubstr(expected));
    expectStillAnswering();
}

// Pairs the five surfaces with the six forms, which makes 30 tests with names such as
// BuildListFolder.
INSTANTIATE_TEST_SUITE_P(
    EverySurface, BadFileFormTest,
    testing::Combine(testing::Values(Surface::BuildList, Surface::Scene, Surface::Prefab, Surface::Bindings,
                                     Surface::Strings),
                     testing::ValuesIn(kForms)),
    [](const testing::TestParamInfo<std::tuple<Surface, FormCase>>& info) {
        return surfaceName(std::get<0>(info.param)) + std::get<1>(info.param).name;
    });

TEST(DataFileLimitTest, TheLimitsReadAsTheErrorsNameThem) {
    std::string error;
    std::string text;
    EXPECT_FALSE(engine::DataFile::read("/dev/null", engine::DataFile::kBuildList, text, error));
    EXPECT_EQ(error, "/dev/null: is a device, not a file");
    // The process id keeps test programs running at the same time from using the same file.
    const auto root = std::filesystem::temp_directory_path() / ("hh-limit-" + std::to_string(getpid()));
    // One byte over the limit must already be refused. The stream is a temporary, so it is closed
    // and the file complete before the read.
    std::ofstream(root) << std::string(engine::DataFile::kBindings.bytes + 1, ' ');
    EXPECT_FALSE(engine::DataFile::read(root, engine::DataFile::kBindings, text, error));
    EXPECT_EQ(error, root.string() + ": is larger than a bindings file may be (at most 64 KiB)");
    std::filesystem::remove(root);
}

// Readable files whose content is wrong in ways that used to stop the game: one row each.
struct BadContent {
    // Used as the test's name, so it has to be unique and made of letters, digits or underscores.
    const char* name;
    Surface surface;
    std::string text;
    const char* message;
};

class BadContentTest : public BadInputFilesFixture, public testing::WithParamInterface<BadContent> {};

TEST_P(BadContentTest, IsRefusedWithTheFileObjectAndFieldAndTheGameGoesOn) {
    // Goes through the same read() as the badly formed files, but these can be opened and stay
    // within the size limit, so the refusal has to come from parsing or from checking the fields.
    write(fileOf(GetParam().surface), GetParam().text);
    const std::string error = read(GetParam().surface);
    EXPECT_THAT(error, HasSubstr(GetParam().message));
    EXPECT_LT(error.size(), 400u) << "no value in a file makes its error line long";
    expectStillAnswering();
}

// In the expected texts, /? stands for an object whose name could not be read, and [[...]] for a
// nested value cut short. LongLayerValue puts 9999 letters into a field to test that cutting.
// NumberPastADouble has 400 digits, while a double ends near 1.8e308, so the parser itself refuses
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentTest,
    testing::Values(
        BadContent{"EmptyBuildList", Surface::BuildList, R"({"scenes": []})",
                   "build.json: scenes: the build list names no scene"},
        BadContent{"DeepSceneName", Surface::BuildList, "{\"scenes\": [" + nested(200) + "]}",
                   "build.json: scenes: [[...]] is not a plain scene name"},
        BadContent{"NumberAsObjectName", Surface::Scene, R"({"objects": [{"name": 5}]})",
                   "Broken.json: /?: name: expected a string"},
        BadContent{"ObjectAsObjectName", Surface::Scene, R"({"objects": [{"name": {"a": 1}, "children": [{}]}]})",
                   "Broken.json: /?: name: expected a string"},
        BadContent{"ChildrenNotAnArray", Surface::Scene, R"({"objects": [{"name": "A", "children": 3}]})",
                   "Broken.json: /A: children: expected an array of objects"},
        BadContent{"LongLayerValue", Surface::Scene,
                   "{\"objects\": [{\"name\": \"A\", \"layer\": [\"" + std::string(9999, 'x') + "\", " +
                       nested(100) + "]}]}",
                   "Broken.json: /A: layer: unknown layer [\"xxxxxxxxxx"},
        BadContent{"NumberPastADouble", Surface::Scene, "{\"objects\": [" + std::string(400, '9') + "]}",
                   "Broken.json: is not valid JSON: number overflow parsing '999999"},
        BadContent{"NumberAsPrefabName", Surface::Prefab, R"({"object": {"name": 5}})",
                   "prefabs/Broken.json: /?: name: expected a string"},
        BadContent{"PrefabNotAnObject", Surface::Prefab, R"({"object": [1]})",
                   "prefabs/Broken.json: /: an object entry must be a JSON object"},
        BadContent{"DeepAction", Surface::Bindings, "{\"keys\": {\"W\": " + nested(100) + "}}",
                   "key \"W\": [[...]] is not an action"},
        BadContent{"NumberAsText", Surface::Strings, R"({"play": 5})", "entry \"play\" is not a string"}),
    [](const testing::TestParamInfo<BadContent>& info) { return std::string(info.param.name); });

TEST_F(BadInputFilesFixture, ChildrenNestedAsDeepAsTheParserAllowsBuildWithoutRecursion) {
    // A child costs two levels, its object and its children array. With a limit of 256 this gives
    // 126 children: 252 levels, plus two for the outer object and its array, makes 254, just
    // inside the limit.
    constexpr int kLevels = engine::DataFile::kMaxJsonDepth / 2 - 2;
    std::string text = R"({"objects": [)";
    for (int i = 0; i < kLevels; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < kLevels; ++i) text += "]}";
    write("Broken.json", text + "]}");
    // Comparing with the empty string rather than a bool makes a failure print the error.
    ASSERT_EQ(read(Surface::Scene), "");
    std::string path;
    // Finding the path with 126 parts shows that the innermost child was built, not merely that
    // the file was accepted.
    for (int i = 0; i < kLevels; ++i) path += "/n";
    EXPECT_NE(engine_->scenes().findByPath(path), nullptr);
}

} // namespace
