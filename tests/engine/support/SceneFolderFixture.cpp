/*
 * Gives each test its own scene folder on disk. The constructor creates it, write() and
 * copyScene() fill it, and useFolder() hands it to the engine.
 */
#include "support/SceneFolderFixture.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace testing_support {

SceneFolderFixture::SceneFolderFixture() {
    static std::atomic<int> counter{0};
    // The process id separates parallel runs, the counter separates fixtures within one process.
    root_ = std::filesystem::temp_directory_path() /
            ("hh-scenes-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_ / "prefabs");
}

SceneFolderFixture::~SceneFolderFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void SceneFolderFixture::write(const std::string& relative, const std::string& text) {
    // The parent directory must already exist, since ofstream creates none; "prefabs" is there
    // from the constructor.
    std::ofstream(root_ / relative) << text;
}

void SceneFolderFixture::copyScene(const std::string& suiteFile) {
    const std::filesystem::path file = std::filesystem::path(HH_SOURCE_DIR) / "tests" / "engine" / suiteFile;
    std::filesystem::copy_file(file, root_ / file.filename(), std::filesystem::copy_options::overwrite_existing);
}

void SceneFolderFixture::useFolder(const std::string& scenesJsonArray) {
    // The argument is pasted in as it is, so it must be JSON text: ["Yard"] gives {"scenes":
    // ["Yard"], "layers": {"Enemy": 9}}.
    write("build.json", "{\"scenes\": " + scenesJsonArray + ", \"layers\": {\"Enemy\": 9}}");
    engine::SceneFolder folder;
    std::string error;
    // A failure returns from this function only: the engine keeps the folder it had and the
    // calling test goes on.
    ASSERT_TRUE(engine::SceneFolder::open(root_, folder, error)) << error;
    engine_->scenes().setFolder(std::move(folder));
}

} // namespace testing_support
