#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour;

// The scene folder: the build list (scene names by build index), layer names and the prefabs. Only files
// named by the build list, and prefabs by a plain name, can be reached: no name in data or on the console
// can lead outside the folder.
struct SceneFolder {
    std::filesystem::path root;
    std::vector<std::string> buildList;  // index -> name; scenes/<name>.json
    std::map<std::string, int, std::less<>> layers; // "Default" 0, "IgnoreRaycast" 2, ...

    // Reads <root>/build.json; false with `error` naming the file and the problem.
    static bool open(const std::filesystem::path& root, SceneFolder& out, std::string& error);
    int buildIndexOf(std::string_view name) const; // -1 when not in the list
    std::filesystem::path sceneFile(int buildIndex) const;
    int layerIndex(std::string_view name) const; // -1 when unknown
    std::string layerName(int index) const;
};

// Loaded scenes, scene loading at the end of the frame, the persistent area, look-ups, instantiation and
// destruction.
class SceneManager {
public:
    // `host` is the engine that owns the manager, as its scenes see it.
    explicit SceneManager(SceneHost& host);
    ~SceneManager();

    void setFolder(SceneFolder folder);
    const SceneFolder& folder() const { return folder_; }

    // Asks for a load at the end of the current frame. False (with a log line) for a name or index that
    // is not in the build list; the current scene then goes on.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    // Loads at once (start-up, tests). False with the loader's errors in the log if the file is broken.
    bool loadSceneNow(int buildIndex);
    // Makes a scene out of code (tests, tools), replacing the active one as a load would.
    Scene& createScene(std::string name, int buildIndex = -1);
    std::optional<int> pendingLoad() const { return pendingLoad_; }

    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() const { return *persistent_; }
    int activeBuildIndex() const { return active_ ? active_->buildIndex() : -1; }
    // Moves a root object (and its children) to the persistent area, so it survives scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // Look-ups find active objects only, active scene first, then the persistent area.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    GameObject* find(std::string_view name) const;
    // "/A/B" in the active scene, "//A/B" in the persistent area.
    GameObject* findByPath(std::string_view path) const;
    // The first component of that class on an active object, in scene order (persistent area included).
    // A registered class is answered from the scenes' class indexes; any other type by a walk with RTTI.
    template <class T> T* find() const;
    template <class T> std::vector<T*> findAll() const;
    // Visits what findAll<T>() would return, in its order, without gathering it first (per-frame code):
    // the visit must not add or remove components of that class.
    template <class T, class F> void forEachOf(F&& visit) const;
    Component* findObjectOfClass(const ClassInfo& info) const;
    std::vector<Component*> findObjectsOfClass(const ClassInfo& info) const;

    std::shared_ptr<const Prefab> prefab(std::string_view name, std::string& error);
    // A clone of the template in the active scene, its Awake / OnEnable run at once. Null (logged) if the
    // prefab's data is broken.
    GameObject* instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                            Transform* parent = nullptr);
    // Removed at the end of the frame in which `delaySeconds` of game time have passed.
    void destroy(GameObject& object, float delaySeconds = 0.0f);
    void destroy(Component& component);

    // Frame end: delayed destroys that are due, removal of destroyed objects, then a pending load.
    void endOfFrame(double gameTime);
    void unloadAll();

private:
    template <class F> void forEachActiveObject(F&& visit) const;
    Component* findOfType(std::uint32_t typeId) const {
        if (active_)
            if (Component* found = active_->componentIndex().first(typeId)) return found;
        return persistent_->componentIndex().first(typeId);
    }
    template <class F> void forEachOfType(std::uint32_t typeId, F&& visit) const {
        for (const Scene* scene : {active_.get(), persistent_.get()})
            if (scene) scene->componentIndex().forEach(typeId, visit);
    }
    bool load(int buildIndex);
    void unloadActive();
    void destroyNow(GameObject& object);

    SceneHost& host_;
    SceneFolder folder_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<int> pendingLoad_;
    struct DelayedDestroy {
        Handle<GameObject> object;
        double dueTime;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Handle<Component>> componentDestroys_;
    std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs_;
};

template <class F> void SceneManager::forEachActiveObject(F&& visit) const {
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        for (const auto& object : scene->objects())
            if (object->activeInHierarchy() && !object->isDestroyed())
                if (!visit(*object)) return;
    }
}

template <class T> T* SceneManager::find() const {
    if constexpr (std::is_base_of_v<Component, T>)
        if (const std::uint32_t typeId = typeIdOf<T>()) return static_cast<T*>(findOfType(typeId));
    T* found = nullptr;
    forEachActiveObject([&](GameObject& object) {
        found = object.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T> std::vector<T*> SceneManager::findAll() const {
    std::vector<T*> found;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (const std::uint32_t typeId = typeIdOf<T>()) {
            forEachOfType(typeId, [&](Component& component) { found.push_back(static_cast<T*>(&component)); });
            return found;
        }
    }
    forEachActiveObject([&](GameObject& object) {
        for (T* component : object.getComponents<T>()) found.push_back(component);
        return true;
    });
    return found;
}

template <class T, class F> void SceneManager::forEachOf(F&& visit) const {
    if constexpr (std::is_base_of_v<Component, T>) {
        if (const std::uint32_t typeId = typeIdOf<T>()) {
            forEachOfType(typeId, [&](Component& component) { visit(*static_cast<T*>(&component)); });
            return;
        }
    }
    for (T* component : findAll<T>())
        visit(*component);
}

} // namespace engine
