/*
 * Gives each test its own temporary copy of the small scenes, so that writeScene and useSceneFile
 * can replace files without touching the originals, and removes it afterwards.
 */
#include "menu/support/MenuSceneFixture.h"

#include <fstream>
#include <stdexcept>

namespace menu_testing {

MenuSceneFixture::MenuSceneFixture() {
    root_ = uniqueTempFolder("hh-menu");
    std::filesystem::create_directories(root_ / "prefabs");
    copySceneFiles(testScenes("menu"), root_);
    useScenes(root_);
}

MenuSceneFixture::~MenuSceneFixture() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void MenuSceneFixture::writeScene(const std::string& name, const std::string& objectsJson) {
    std::ofstream(root_ / (name + ".json")) << "{\"objects\": " << objectsJson << "}";
}

void MenuSceneFixture::useSceneFile(const std::string& variant) {
    const std::filesystem::path file = testScenes("menu") / variant;
    // Only the file name is kept for the target: chapter/Levels.json overwrites Levels.json in the
    // copy.
    std::filesystem::copy_file(file, root_ / file.filename(), std::filesystem::copy_options::overwrite_existing);
}

engine::GameObject& MenuSceneFixture::object(const std::string& path) {
    engine::GameObject* found = scenes().findByPath(path);
    if (!found) throw std::runtime_error("no object at " + path);
    return *found;
}

void MenuSceneFixture::loadMenuAndConnect() {
    load("Menu");
    stepSeconds(3.0f);
    step(22);
}

} // namespace menu_testing
