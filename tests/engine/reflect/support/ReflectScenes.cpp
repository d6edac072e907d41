/*
 * Copies named JSON scenes from the source tree into a test's scene folder and passes the fixture
 * a quoted list of their names; a later load turns a name into its position in that list.
 */
#include "reflect/support/ReflectScenes.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace reflect_testing {

ReflectScenes::ReflectScenes(const std::vector<std::string>& scenes) : scenes_(scenes) {
    std::string list;
    for (const std::string& scene : scenes_) {
        std::ifstream in(std::filesystem::path(HH_SOURCE_DIR) / "tests/engine/reflect/scenes" /
                         (scene + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        write(scene + ".json", text.str());
        list += (list.empty() ? "\"" : ", \"") + scene + "\"";
    }
    useFolder("[" + list + "]");
    // Done last, so errorsWith does not pick up lines logged during set-up.
    engine::Log::clear();
}

bool ReflectScenes::load(const std::string& scene) {
    // An unknown name gives an index equal to the number of scenes, one past the last.
    const auto found = std::find(scenes_.begin(), scenes_.end(), scene);
    return engine_->scenes().loadSceneNow(int(found - scenes_.begin()));
}

std::vector<std::string> ReflectScenes::errorsWith(const std::string& fragment) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Log::recent(100))
        if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos)
            lines.push_back(line.text);
    return lines;
}

} // namespace reflect_testing
