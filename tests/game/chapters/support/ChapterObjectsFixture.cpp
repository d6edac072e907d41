/*
 * Appends the objects of completion_objects.json to the Levels.json under root_ and rewrites that
 * file, which has to happen before a test loads the scene from it.
 */
#include "chapters/support/ChapterObjectsFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace chapters_testing {

ChapterObjectsFixture::ChapterObjectsFixture() {
    const auto levels = root_ / "Levels.json";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(levels));
    const nlohmann::json extra =
        nlohmann::json::parse(std::ifstream(testScenes("chapters") / "completion_objects.json"));
    for (const auto& object : extra["objects"])
        scene["objects"].push_back(object);
    std::ofstream(levels) << scene.dump();
}

} // namespace chapters_testing
