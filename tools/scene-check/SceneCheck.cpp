#include "SceneCheck.h"

#include "BuildScenes.h"
#include "ReachablePlaces.h"
#include "engine/core/DataFile.h"
#include "engine/platform/PlatformSystems.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneLoader.h"
#include "engine/world/SceneManager.h"

#include <optional>

namespace scene_check {
namespace {

std::string elementList(const std::vector<std::size_t>& indices) {
    std::string list;
    for (std::size_t index : indices)
        list += (list.empty() ? "" : ", ") + std::to_string(index);
    return list;
}

// The elements the class tables ask of this scene by name, which the loader leaves to this check; and,
// for --list, every need the loader has already held the scene to.
void checkSceneNeeds(const engine::Scene& scene, const std::string& file, SceneReport& report) {
    for (const auto& object : scene.objects())
        for (const auto& component : object->components()) {
            const engine::ClassInfo* info = component->classInfo();
            for (const engine::ClassInfo* c = info; c; c = c->base)
                for (const engine::FieldInfo& field : c->fields)
                    for (const engine::IndexedNeed& need : field.needs) {
                        if (!need.scene.empty() && need.scene != scene.name()) continue;
                        const std::string where =
                            file + ": " + object->path() + ": " + info->name + "." + field.name;
                        report.checked.push_back(where + ": elements " + elementList(need.indices));
                        if (need.scene.empty())
                            continue; // the loader refused the file already if one is short
                        for (std::size_t index : need.indices) {
                            std::string problem = engine::unmetNeed(*component, field, need, index);
                            if (!problem.empty()) report.problems.push_back(where + ": " + problem);
                        }
                    }
        }
}

// Every {"target", "method"} value in the file: the loader resolves each one, so listing them is enough.
void listBindings(const engine::Json& value, const std::string& file, const std::string& path,
                  std::vector<std::string>& checked) {
    if (value.is_object()) {
        if (value.contains("method") && value.contains("target") && value["method"].is_string()) {
            checked.push_back(file + ": " + path + ": binding " + value["method"].get<std::string>());
            return;
        }
        std::string here = path;
        if (value.contains("name") && value["name"].is_string())
            here += "/" + value["name"].get<std::string>();
        for (const auto& [key, item] : value.items())
            listBindings(item, file, here, checked);
    } else if (value.is_array()) {
        for (const auto& item : value)
            listBindings(item, file, path, checked);
    }
}

constexpr float kFirstFrame = 1.0f / 60.0f;

// A way into a scene: the class-wide field the menu sets before it loads the scene, and its value.
struct Entry {
    const char* label = nullptr; // null for a scene entered one way only
    const char* classField = nullptr;
    int value = 0;
};

// The chapter scene holds two chapters, each under its own root that the scene's start shows.
std::vector<Entry> entriesOf(const std::string& scene) {
    if (scene == "Levels")
        return {{"chapter 1", "Menu_S.level_Selectr", 1}, {"chapter 2", "Menu_S.level_Selectr", 2}};
    return {Entry{}};
}

// For values that name no object.
class NoReferences final : public engine::RefResolver {
public:
    engine::GameObject* object(const engine::Json&, std::string& error) override {
        error = "a class-wide value names no object";
        return nullptr;
    }
    std::shared_ptr<const engine::Prefab> prefab(const std::string&, std::string& error) override {
        error = "a class-wide value names no template";
        return nullptr;
    }
};

// "Class.field" = value, as the console's set does.
bool setClassField(std::string_view qualified, int value, std::string& error) {
    const std::size_t dot = qualified.find('.');
    const engine::ClassInfo* info = engine::ClassRegistry::instance().find(qualified.substr(0, dot));
    const engine::StaticFieldInfo* field = info ? info->findStatic(qualified.substr(dot + 1)) : nullptr;
    if (!field) {
        error = "no class-wide field " + std::string(qualified);
        return false;
    }
    NoReferences none;
    return field->read(engine::Json(value), none, error);
}

std::unique_ptr<engine::Engine> makeWorld(const engine::SceneFolder& folder) {
    auto world = std::make_unique<engine::Engine>();
    world->setPrefs(engine::Prefs::inMemory());
    engine::installPlatformSystems(*world, false);
    world->scenes().setFolder(folder);
    return world;
}

// The place in the build list the game loads the scene from by number, if it does.
std::optional<int> indexTheGameLoads(const std::string& scene) {
    for (const game::build_scenes::BuildScene& fixed : game::build_scenes::kLoadedByIndex)
        if (scene == fixed.name) return fixed.index;
    return std::nullopt;
}

} // namespace

bool SceneChecker::open(const std::filesystem::path& folder, std::string& error) {
    engine::SceneFolder opened;
    if (!engine::SceneFolder::open(folder, opened, error)) return false;
    folder_ = folder;
    buildList_ = opened.buildList;
    return true;
}

SceneReport SceneChecker::check(const std::string& scene) {
    SceneReport report;
    const std::string file = scene + ".json";
    engine::SceneFolder folder;
    std::string error;
    if (!engine::SceneFolder::open(folder_, folder, error)) {
        report.problems.push_back(error);
        return report;
    }
    const int buildIndex = folder.buildIndexOf(scene);
    if (buildIndex < 0) {
        report.problems.push_back(file + ": not in the build list build.json");
        return report;
    }
    if (const std::optional<int> loadedAs = indexTheGameLoads(scene); loadedAs && *loadedAs != buildIndex) {
        report.problems.push_back(file + ": listed in build.json as scene " + std::to_string(buildIndex) +
                                  ", but the game loads it as scene " + std::to_string(*loadedAs));
        return report;
    }
    const std::filesystem::path path = folder.sceneFile(buildIndex);
    if (!std::filesystem::exists(path)) {
        report.problems.push_back(file + ": listed in build.json as scene " + std::to_string(buildIndex) +
                                  ", but the file is missing");
        return report;
    }

    // Built unstarted first, for the loader's own errors and the scene's own needs.
    {
        engine::ClassRegistry::instance().resetAllStatics();
        const std::unique_ptr<engine::Engine> world = makeWorld(folder);
        engine::Scene& built = world->scenes().createScene(scene, buildIndex);
        std::vector<std::string> errors;
        if (!engine::SceneLoader(world->scenes()).buildScene(path, built, errors)) {
            report.problems.insert(report.problems.end(), errors.begin(), errors.end());
            return report;
        }
        checkSceneNeeds(built, file, report);
        world->scenes().unloadAll();
    }
    engine::Json data;
    if (engine::DataFile::readJson(path, engine::DataFile::kScene, data, error))
        listBindings(data, file, "", report.checked);

    // Then started as the game enters it, once per way in, so that the mesh is baked from what that way
    // shows and every place is walked to from where the player is put.
    for (const Entry& entry : entriesOf(scene)) {
        const std::string where = entry.label ? file + ": " + entry.label : file;
        engine::ClassRegistry::instance().resetAllStatics();
        if (entry.classField && !setClassField(entry.classField, entry.value, error)) {
            report.problems.push_back(where + ": " + error);
            continue;
        }
        const std::unique_ptr<engine::Engine> world = makeWorld(folder);
        if (!world->scenes().loadSceneNow(buildIndex)) {
            report.problems.push_back(where + ": the scene does not start");
            continue;
        }
        world->step(kFirstFrame); // the behaviours' Start runs with the first frame
        checkReach(*world->scenes().activeScene(), where, report.problems, report.checked);
        world->scenes().unloadAll();
    }
    return report;
}

} // namespace scene_check
