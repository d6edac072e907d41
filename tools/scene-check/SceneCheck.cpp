#include "SceneCheck.h"

#include "ReachablePlaces.h"
#include "engine/core/DataFile.h"
#include "engine/platform/PlatformSystems.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneLoader.h"
#include "engine/world/SceneManager.h"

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
    if (!std::filesystem::exists(folder.sceneFile(buildIndex))) {
        report.problems.push_back(file + ": listed in build.json as scene " + std::to_string(buildIndex) +
                                  ", but the file is missing");
        return report;
    }

    engine::ClassRegistry::instance().resetAllStatics();
    engine::Engine world;
    world.setPrefs(engine::Prefs::inMemory());
    engine::installPlatformSystems(world, false);
    world.scenes().setFolder(std::move(folder));

    // Built unstarted first, for the loader's own errors; started only when it accepts the file, as the
    // game would, so the colliders the mesh is baked from are live.
    {
        engine::Scene& built = world.scenes().createScene(scene, buildIndex);
        std::vector<std::string> errors;
        if (!engine::SceneLoader(world.scenes())
                 .buildScene(world.scenes().folder().sceneFile(buildIndex), built, errors)) {
            report.problems.insert(report.problems.end(), errors.begin(), errors.end());
            return report;
        }
        checkSceneNeeds(built, file, report);
    }
    if (!world.scenes().loadSceneNow(buildIndex)) {
        report.problems.push_back(file + ": the scene does not start");
        return report;
    }
    const engine::Scene& loaded = *world.scenes().activeScene();
    engine::Json data;
    if (engine::DataFile::readJson(world.scenes().folder().sceneFile(buildIndex), engine::DataFile::kScene,
                                   data, error))
        listBindings(data, file, "", report.checked);
    checkReach(loaded, file, report.problems, report.checked);
    world.scenes().unloadAll();
    return report;
}

} // namespace scene_check
