/*
 * Owns the active scene and a persistent one that outlasts loads, and controls when objects enter
 * and leave them. Scene loads by request, delayed object destroys and component destroys are
 * queued and carried out in endOfFrame: components first, then due objects, then freeing, then the
 * load. A load builds the new scene completely before the old one is unloaded. Prefabs are read
 * once, test-built in a scratch scene and cached until the folder changes. Tag, name, path and
 * class lookups search what is currently loaded.
 */
#include "engine/world/SceneManager.h"

#include "engine/core/DataFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/world/SceneLoader.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace engine {
namespace {

// Dots and slashes are refused, so a name joined to a folder and ".json" stays a single file name:
// "Level 1" passes, "../Level" does not.
bool isPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == ' ';
    });
}

// Changes no object: it appends the root and then its descendants, each parent before its
// children.
void markSubtreeDestroyed(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) markSubtreeDestroyed(child->gameObject(), out);
}

} // namespace

bool SceneFolder::open(const std::filesystem::path& root, SceneFolder& out, std::string& error) {
    std::filesystem::path file = root / "build.json";
    Json data;
    if (!DataFile::readJson(file, DataFile::kBuildList, data, error)) {
        error += "; a scene folder needs its build list";
        return false;
    }
    if (!data.is_object() || !data.contains("scenes") || !data["scenes"].is_array()) {
        error = file.string() + ": expected {\"scenes\": [\"Menu\", ...], \"layers\": {...}}";
        return false;
    }
    if (data["scenes"].empty()) {
        error = file.string() + ": scenes: the build list names no scene (the first one is where the game starts)";
        return false;
    }
    // Filled locally and moved to the caller at the very end, so a failed open leaves the caller's
    // folder untouched.
    SceneFolder folder;
    folder.root = root;
    folder.layers = {{"Default", 0}, {"TransparentFX", 1}, {"IgnoreRaycast", 2}, {"Water", 4}, {"UI", 5}};
    for (const Json& name : data["scenes"]) {
        if (!name.is_string() || !isPlainName(name.get<std::string>())) {
            error = file.string() + ": scenes: " + JsonText::brief(name) + " is not a plain scene name";
            return false;
        }
        folder.buildList.push_back(name.get<std::string>());
    }
    if (data.contains("layers")) {
        if (!data["layers"].is_object()) {
            error = file.string() + ": layers: expected {\"Name\": index}";
            return false;
        }
        for (auto& [name, index] : data["layers"].items()) {
            int layer = 0;
            std::string ignored;
            // The type is tested before the conversion, so 3.5 is refused rather than turned into
            // an index.
            if (!index.is_number_integer() || !toNumber(index, layer, ignored, {0, 31})) {
                error = file.string() + ": layers: " + name + ": expected an index from 0 to 31";
                return false;
            }
            // Replaces a built-in entry of the same name: "UI": 7 moves UI from 5 to 7, and the
            // other defaults stay.
            folder.layers[name] = layer;
        }
    }
    out = std::move(folder);
    return true;
}

// A name listed twice gives its first position; an unknown one gives -1.
int SceneFolder::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList.size(); ++i)
        if (buildList[i] == name) return int(i);
    return -1;
}

// The index must be valid: at() throws for one out of range, and -1 turns into a huge size_t that
// is out of range too.
std::filesystem::path SceneFolder::sceneFile(int buildIndex) const {
    return root / (buildList.at(std::size_t(buildIndex)) + ".json");
}

int SceneFolder::layerIndex(std::string_view name) const {
    auto it = layers.find(name);
    return it == layers.end() ? -1 : it->second;
}

// An index without a name comes back as its digits, such as "9".
std::string SceneFolder::layerName(int index) const {
    for (const auto& [name, i] : layers)
        if (i == index) return name;
    return std::to_string(index);
}

SceneManager::SceneManager(SceneHost& host)
    : host_(host), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1, host)) {
    persistent_->persistent_ = true;
    // Set by hand because this scene does not go through Lifecycle::startScene.
    persistent_->live_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::setFolder(SceneFolder folder) {
    folder_ = std::move(folder);
    // The cached templates were read from the previous folder, and the same name may mean another
    // file now.
    prefabs_.clear();
}

// Only notes the request, so the current scene lasts until the end of the frame. A later request
// in the same frame replaces this one, and true means queued, not that the file could be read.
bool SceneManager::loadScene(std::string_view name) {
    int index = folder_.buildIndexOf(name);
    if (index < 0) {
        Log::error("scene \"" + std::string(name) + "\" is not in the build list");
        return false;
    }
    pendingLoad_ = index;
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || std::size_t(buildIndex) >= folder_.buildList.size()) {
        Log::error("no scene with build index " + std::to_string(buildIndex) + " in the build list");
        return false;
    }
    pendingLoad_ = buildIndex;
    return true;
}

// Swaps scenes before it returns, so pointers a caller holds into the active scene are dead after
// a success.
bool SceneManager::loadSceneNow(int buildIndex) {
    if (buildIndex < 0 || std::size_t(buildIndex) >= folder_.buildList.size()) {
        Log::error("no scene with build index " + std::to_string(buildIndex) + " in the build list");
        return false;
    }
    return load(buildIndex);
}

// The new scene is built and checked before the old one goes, so a broken file leaves the game where it was.
bool SceneManager::load(int buildIndex) {
    auto scene = std::make_unique<Scene>(folder_.buildList[std::size_t(buildIndex)], buildIndex, host_);
    std::vector<std::string> errors;
    SceneLoader loader(*this);
    if (!loader.buildScene(folder_.sceneFile(buildIndex), *scene, errors)) {
        for (const std::string& error : errors) Log::error(error);
        Log::error("scene \"" + scene->name() + "\" did not start: its file has " + std::to_string(errors.size()) +
                   " error(s)");
        return false;
    }
    // The systems hear that the old scene is going before they hear of the new one, and they are
    // told of the new one only after its objects were started.
    unloadActive();
    active_ = std::move(scene);
    Lifecycle::startScene(*active_);
    host_.engine().notifySceneLoaded(*active_);
    return true;
}

// Makes an empty active scene without reading a file. The reference is good until the active scene
// is replaced or unloaded.
Scene& SceneManager::createScene(std::string name, int buildIndex) {
    unloadActive();
    active_ = std::make_unique<Scene>(std::move(name), buildIndex, host_);
    Lifecycle::startScene(*active_);
    host_.engine().notifySceneLoaded(*active_);
    return *active_;
}

void SceneManager::unloadActive() {
    if (!active_) return;
    // The systems are told while the objects are still intact; the objects then get their destroy
    // handling, and the reset after that frees them.
    host_.engine().notifySceneUnloading(*active_);
    for (GameObject* root : active_->roots()) Lifecycle::destroying(*root);
    active_.reset();
    host_.engine().scheduler().dropDead();
    // Comes after the reset, since the handles of freed objects then resolve to null. Waiting
    // destroys of persistent objects are kept.
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object.get(); });
}

void SceneManager::unloadAll() {
    unloadActive();
    for (GameObject* root : persistent_->roots()) Lifecycle::destroying(*root);
    // A fresh empty scene takes the place of the old one, so persistent_ is not null afterwards
    // and the other methods can go on using it without a test.
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, host_);
    persistent_->persistent_ = true;
    persistent_->live_ = true;
    delayedDestroys_.clear();
    componentDestroys_.clear();
}

// Moves the whole tree that holds the object, because parent and children must stay in one scene.
// A tree that is already persistent is left alone.
void SceneManager::dontDestroyOnLoad(GameObject& object) {
    Transform& root = *object.transform().root();
    GameObject& top = root.gameObject();
    if (top.scene_ == persistent_.get()) return;
    if (&top != &object) Log::warning("only a root object can survive loads: " + object.path() + " moves with its root");
    std::vector<GameObject*> subtree;
    markSubtreeDestroyed(top, subtree);
    // Held in a local because the root, whose scene pointer is read here, is the first to move.
    Scene& from = *top.scene_;
    for (GameObject* member : subtree) persistent_->adopt(from.release(*member));
}

GameObject* SceneManager::findWithTag(std::string_view name) const {
    GameObject* found = nullptr;
    const std::optional<Tag> tag = Tag::find(name);
    // A tag name that is not known cannot be on any object, so the walk is skipped.
    if (!tag) return found;
    forEachActiveObject([&](GameObject& object) {
        if (object.compareTag(*tag)) found = &object;
        // The callback returns true to go on, so the walk stops at the first match.
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> SceneManager::findAllWithTag(std::string_view name) const {
    std::vector<GameObject*> found;
    const std::optional<Tag> tag = Tag::find(name);
    if (!tag) return found;
    forEachActiveObject([&](GameObject& object) {
        if (object.compareTag(*tag)) found.push_back(&object);
        return true;
    });
    return found;
}

GameObject* SceneManager::find(std::string_view name) const {
    GameObject* found = nullptr;
    forEachActiveObject([&](GameObject& object) {
        if (object.name() == name) found = &object;
        return found == nullptr;
    });
    return found;
}

GameObject* SceneManager::findByPath(std::string_view path) const {
    // Tested before the single slash, which would match as well. "//Music/Player" looks for
    // "Music/Player" in the persistent scene, "/Canvas" for "Canvas" in the active one, and a path
    // without a leading slash finds nothing.
    if (path.starts_with("//")) return persistent_->findByPath(path.substr(2));
    if (path.starts_with("/")) return active_ ? active_->findByPath(path.substr(1)) : nullptr;
    return nullptr;
}

Component* SceneManager::findObjectOfClass(const ClassInfo& info) const { return findOfType(info.typeId); }

std::vector<Component*> SceneManager::findObjectsOfClass(const ClassInfo& info) const {
    std::vector<Component*> found;
    forEachOfType(info.typeId, [&](Component& component) { found.push_back(&component); });
    return found;
}

std::shared_ptr<const Prefab> SceneManager::prefab(std::string_view name, std::string& error) {
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second;
    if (!isPlainName(name)) {
        error = "\"" + std::string(name) + "\" is not a plain prefab name";
        return nullptr;
    }
    std::filesystem::path file = folder_.root / "prefabs" / (std::string(name) + ".json");
    std::error_code missing;
    // With an error code this call does not throw; a path that cannot be examined is reported as a
    // missing prefab.
    if (!std::filesystem::exists(file, missing)) {
        error = "no prefab \"" + std::string(name) + "\" (prefabs/" + std::string(name) + ".json)";
        return nullptr;
    }
    Json data;
    if (!DataFile::readJson(file, DataFile::kPrefab, data, error)) return nullptr;
    if (!data.is_object() || !data.contains("object")) {
        error = "prefabs/" + std::string(name) + ".json: expected {\"object\": {...}}";
        return nullptr;
    }
    auto made = std::make_shared<const Prefab>(std::string(name), file, std::move(data["object"]));
    prefabs_.emplace(std::string(name), made); // before the check: a prefab may refer to itself
    // Check the template once by building it where nothing runs.
    Scene scratch("prefab check", -1, host_);
    std::vector<std::string> errors;
    SceneLoader loader(*this);
    if (!loader.buildPrefab(*made, scratch, nullptr, errors)) {
        // Leaves no broken template in the cache, so the next request reads the file again.
        prefabs_.erase(std::string(name));
        // The caller gets the first error and the log gets the others: of three, one is returned
        // and two are logged.
        error = errors.empty() ? "prefab \"" + std::string(name) + "\" is broken" : errors.front();
        for (std::size_t i = 1; i < errors.size(); ++i) Log::error(errors[i]);
        return nullptr;
    }
    return made;
}

GameObject* SceneManager::instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                                      Transform* parent) {
    // Without an active scene nothing is made, even if a parent in the persistent scene was given.
    if (!active_) return nullptr;
    Scene& scene = parent ? parent->gameObject().scene() : *active_;
    std::vector<std::string> errors;
    SceneLoader loader(*this);
    // Built under no parent, where it is not live, then placed: its hooks run once, with its final pose.
    bool wasLive = scene.live_;
    scene.live_ = false;
    GameObject* root = loader.buildPrefab(prefab, scene, nullptr, errors);
    // Restored before the result is looked at, so a failed build cannot leave the scene switched
    // off. The saved value matters because the scene may not have been live before.
    scene.live_ = wasLive;
    if (!root) {
        for (const std::string& error : errors) Log::error(error);
        Log::error("prefab \"" + prefab.name() + "\" was not instantiated");
        return nullptr;
    }
    // Applied while the root has no parent and before startSubtree runs.
    root->transform().setPositionAndRotation(position, rotation);
    if (parent) {
        root->transform().setParent(parent, true);
    } else {
        Lifecycle::startSubtree(*root);
    }
    return root;
}

// Even a delay of 0 waits for endOfFrame, and a negative one counts as 0. At time 10 a delay of
// 2.5 makes the object due at 12.5.
void SceneManager::destroy(GameObject& object, float delaySeconds) {
    double now = host_.engine().time().time();
    delayedDestroys_.push_back({Handle<GameObject>(object), now + double(std::max(0.0f, delaySeconds))});
}

void SceneManager::destroy(Component& component) {
    // Other code here uses an object's transform without testing for it, so an object must keep
    // its own.
    if (dynamic_cast<Transform*>(&component)) {
        Log::error("a transform cannot be destroyed on its own: destroy its object " + component.gameObject().path());
        return;
    }
    componentDestroys_.push_back(Handle<Component>(component));
}

// Takes the object out of the hierarchy at once but frees nothing; the flag tells its scene to do
// that in removeDestroyed. A second call returns early.
void SceneManager::destroyNow(GameObject& object) {
    if (object.isDestroyed()) return;
    Lifecycle::destroying(object);
    object.transform().detachFromParent();
    object.scene_->hasDestroyed_ = true;
}

void SceneManager::endOfFrame(double gameTime) {
    if (!componentDestroys_.empty()) {
        // Moved to a local because destroy handling may queue further components, which would
        // change the vector during the loop. Those wait for the next call.
        auto destroys = std::move(componentDestroys_);
        componentDestroys_.clear();
        for (const Handle<Component>& handle : destroys) {
            Component* component = handle.get();
            // A component queued twice is gone by its second handle, which then gives null.
            if (!component) continue;
            Lifecycle::destroying(*component);
            // The scene's index must drop the component while it still exists; erasing it from the
            // object's list is what frees it.
            component->gameObject().scene_->index_.erase(*component);
            auto& list = component->gameObject().components_;
            std::erase_if(list, [&](const auto& owned) { return owned.get() == component; });
        }
    }
    if (!delayedDestroys_.empty()) {
        constexpr double kTolerance = 1e-6;
        // Destroying happens after the sweep, because its handling may call destroy and add to the
        // vector that erase_if is walking.
        std::vector<GameObject*> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            GameObject* object = d.object.get();
            if (!object) return true;
            // The tolerance absorbs rounding in summed frame times: an object due at 12.5 goes at
            // 12.4999995 instead of a frame later.
            if (d.dueTime > gameTime + kTolerance) return false;
            due.push_back(object);
            return true;
        });
        for (GameObject* object : due) destroyNow(*object);
    }
    if (active_) active_->removeDestroyed();
    persistent_->removeDestroyed();
    if (pendingLoad_) {
        int index = *pendingLoad_;
        // Cleared before the load, so a request made while the new scene starts is kept for the
        // next frame's end.
        pendingLoad_.reset();
        load(index);
    }
}

} // namespace engine
