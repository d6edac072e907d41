/*
 * Turns the JSON of a scene or prefab into objects in a given scene, in two passes. The first
 * walks the entries, creates objects and bare components and records ids; the second reads the
 * component fields, which can then refer by id to objects anywhere in the file. Problems are
 * collected as text and building goes on, so one run can report many. A failed scene build leaves
 * its half-built objects to the caller, while a failed prefab build discards them.
 */
#include "engine/world/SceneLoader.h"

#include "engine/core/DataFile.h"
#include "engine/core/JsonText.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/world/SceneManager.h"

#include <map>
#include <set>

namespace engine {
namespace {

// The error text in objectWithoutChildren repeats these keys by hand, so the two must change
// together.
const std::set<std::string, std::less<>> kObjectKeys = {"id",       "name",     "tag",   "layer",      "active",
                                                        "position", "rotation", "scale", "components", "children"};

// One build of one file: ids are local to it.
class Build final : public RefResolver {
public:
    Build(SceneManager& manager, std::string file, Scene& scene, std::vector<std::string>& errors)
        : manager_(manager), file_(std::move(file)), scene_(scene), errors_(errors) {}

    // Builds an entry and its children, depth first in file order, from a stack of its own: a file's nesting
    // costs no stack. Returns the entry's object, null when it is not an object.
    GameObject* object(const Json& data, Transform* parent, const std::string& parentPath) {
        struct Entry {
            const Json* data;
            Transform* parent;
            std::string parentPath;
        };
        std::vector<Entry> stack{{&data, parent, parentPath}};
        GameObject* first = nullptr;
        while (!stack.empty()) {
            Entry entry = std::move(stack.back());
            stack.pop_back();
            GameObject* go = objectWithoutChildren(*entry.data, entry.parent, entry.parentPath);
            // The entry asked for is popped first, so this holds its object. If that entry is no
            // object, nothing is pushed and the loop ends with null.
            if (!first) first = go;
            if (!go || !entry.data->contains("children")) continue;
            const std::string path = entry.parentPath + "/" + go->name();
            const Json& children = (*entry.data)["children"];
            if (!children.is_array()) {
                fail(path, "children", "expected an array of objects");
                continue;
            }
            // Pushed in reverse because the stack pops the last one first: for children A and B, B
            // goes in before A, so A and its whole subtree are built before B.
            for (auto child = children.rbegin(); child != children.rend(); ++child)
                stack.push_back({&*child, &go->transform(), path});
        }
        return first;
    }

    // Second pass, once every id is known: the fields of every component.
    void resolveFields() {
        for (const PendingComponent& pending : pending_) {
            const ClassInfo& info = *pending.component->classInfo();
            for (auto& [key, value] : pending.data->items()) {
                // These two were already used when the component was added.
                if (key == "type" || key == "enabled") continue;
                const FieldInfo* field = info.findField(key);
                if (!field) {
                    fail(pending.path, info.name + "." + key, "unknown field of " + info.name);
                    continue;
                }
                std::string error;
                // An exception from the JSON library becomes an error of this one field, and the
                // remaining fields are still read.
                try {
                    if (!field->read(*pending.component, value, *this, error))
                        fail(pending.path, info.name + "." + key, error);
                } catch (const Json::exception& failure) {
                    fail(pending.path, info.name + "." + key, failure.what());
                }
            }
            // Waits until the component's own fields are read, since it looks at the arrays they
            // filled.
            checkIndexedNeeds(*pending.component, info, pending.path);
        }
        pending_.clear();
    }

    GameObject* object(const Json& ref, std::string& error) override {
        // A JSON 3.0 or "3" is refused here, as neither is stored as an integer.
        if (!ref.is_number_integer()) {
            error = "expected the id of an object";
            return nullptr;
        }
        auto it = ids_.find(ref.get<long long>());
        if (it == ids_.end()) {
            error = "no object with id " + std::to_string(ref.get<long long>()) + " in this file";
            return nullptr;
        }
        return it->second;
    }

    std::shared_ptr<const Prefab> prefab(const std::string& name, std::string& error) override {
        return manager_.prefab(name, error);
    }
    int layer(std::string_view name) const override { return manager_.folder().layerIndex(name); }

    bool failed() const { return failed_; }

private:
    // Creates one object with its header and components, and leaves the children to the caller's
    // stack. Null comes back only for an entry that is not a JSON object; other errors are
    // recorded and the object is kept, so its children are still checked.
    GameObject* objectWithoutChildren(const Json& data, Transform* parent, const std::string& parentPath) {
        if (!data.is_object()) {
            fail(parentPath, "", "an object entry must be a JSON object");
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = data.find("name"); it != data.end()) {
            if (it->is_string()) name = it->get<std::string>();
            else fail(parentPath + "/?", "name", "expected a string");
        }
        std::string path = parentPath + "/" + name;
        for (auto& [key, value] : data.items())
            if (!kObjectKeys.contains(key)) fail(path, key, "unknown key (expected one of id, name, tag, layer, "
                                                           "active, position, rotation, scale, components, children)");

        GameObject& go = scene_.createObject(name, parent);
        // An exception skips the rest of this entry's id, header and components, but the object
        // stays and its children are still built.
        try {
            readId(data, go, path);
            readHeader(data, go, path);
            if (data.contains("components")) components(data["components"], go, path);
        } catch (const Json::exception& failure) {
            fail(path, "", failure.what());
        }
        return &go;
    }

    // Points into the caller's JSON, which must stay alive and unchanged until resolveFields has
    // run.
    struct PendingComponent {
        Component* component;
        const Json* data;
        std::string path;
    };

    // The elements a class declares every scene's array fields must hold, as the data left them: one error
    // per field, at its first element that falls short.
    void checkIndexedNeeds(const Component& component, const ClassInfo& info, const std::string& path) {
        // Walks up the base classes too, so inherited fields are checked; the error still names
        // the component's own class.
        for (const ClassInfo* c = &info; c; c = c->base)
            for (const FieldInfo& field : c->fields) {
                std::size_t firstIndex = 0;
                std::string firstProblem;
                for (const IndexedNeed& need : field.needs) {
                    // A need tied to a named scene is passed over here.
                    if (!need.scene.empty()) continue;
                    for (std::size_t index : need.indices) {
                        // Indices can come in any order, so the lowest failing one is kept. With
                        // 4, 1, 2 where 4 and 2 fall short, 4 is noted first, 1 passes, and 2
                        // replaces 4 in the report.
                        if (!firstProblem.empty() && index >= firstIndex) continue;
                        std::string problem = unmetNeed(component, field, need, index);
                        if (problem.empty()) continue;
                        firstIndex = index;
                        firstProblem = std::move(problem);
                    }
                }
                if (!firstProblem.empty()) fail(path, info.name + "." + field.name, firstProblem);
            }
    }

    // Records an error without stopping the build; the flag alone decides the final result. For
    // file Menu.json, path /Canvas and field id, the text reads "Menu.json: /Canvas: id: expected
    // an integer".
    void fail(const std::string& path, const std::string& field, const std::string& message) {
        failed_ = true;
        std::string where = file_ + ": " + (path.empty() ? "/" : path);
        if (!field.empty()) where += ": " + field;
        errors_.push_back(where + ": " + message);
    }

    void readId(const Json& data, GameObject& go, const std::string& path) {
        // An object without an id is valid, but no field can refer to it.
        if (!data.contains("id")) return;
        if (!data["id"].is_number_integer()) {
            fail(path, "id", "expected an integer");
            return;
        }
        long long id = data["id"].get<long long>();
        // The first object keeps a repeated id, so later lookups in this build still find one,
        // though the build as a whole fails.
        if (!ids_.emplace(id, &go).second) fail(path, "id", "id " + std::to_string(id) + " is used twice");
    }

    void readHeader(const Json& data, GameObject& go, const std::string& path) {
        if (data.contains("tag")) {
            if (data["tag"].is_string()) go.setTag(data["tag"].get<std::string>());
            else fail(path, "tag", "expected a string");
        }
        if (data.contains("layer")) {
            const Json& layer = data["layer"];
            // Starting at -1 sends a value of the wrong type, such as true, to the same error as
            // an unknown layer name, for which layerIndex also returns -1.
            int index = -1;
            std::string ignored;
            if (layer.is_string()) index = manager_.folder().layerIndex(layer.get<std::string>());
            else if (layer.is_number_integer())
                toNumber(layer, index, ignored, {0, 31});
            if (index < 0 || index > 31) fail(path, "layer", "unknown layer " + JsonText::brief(layer));
            else go.setLayer(index);
        }
        if (data.contains("active")) {
            if (data["active"].is_boolean()) go.setActive(data["active"].get<bool>());
            else fail(path, "active", "expected true or false");
        }
        readVector(data, "position", path, [&](glm::vec3 v) { go.transform().setLocalPosition(v); });
        readVector(data, "rotation", path, [&](glm::vec3 v) { go.transform().setLocalEulerAngles(v); });
        readVector(data, "scale", path, [&](glm::vec3 v) { go.transform().setLocalScale(v); });
    }

    // Calls the setter only after a good read, so a missing or malformed vector leaves the
    // transform as it was.
    template <class Set> void readVector(const Json& data, const char* key, const std::string& path, Set set) {
        if (!data.contains(key)) return;
        glm::vec3 value;
        std::string error;
        if (VectorCodec<3>::read(value, data[key], error)) set(value);
        else fail(path, key, error);
    }

    // Adds the components in file order but leaves their fields for resolveFields, because a field
    // may name an object that is not built yet. A bad entry is reported and skipped, and the ones
    // after it are still added.
    void components(const Json& list, GameObject& go, const std::string& path) {
        if (!list.is_array()) {
            fail(path, "components", "expected an array");
            return;
        }
        for (const Json& data : list) {
            if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
                fail(path, "components", "each component needs a \"type\" naming its class");
                continue;
            }
            std::string type = data["type"].get<std::string>();
            const ClassInfo* info = ClassRegistry::instance().find(type);
            // A class can be registered without a factory; it is known by name but cannot be made
            // from data, hence the two messages.
            if (!info || !info->factory) {
                fail(path, type, info ? "this class cannot be added from data" : "unknown class");
                continue;
            }
            Component* component = info->addTo(go);
            if (data.contains("enabled")) {
                if (data["enabled"].is_boolean()) component->setEnabled(data["enabled"].get<bool>());
                else fail(path, type + ".enabled", "expected true or false");
            }
            // Keeps the address of the array element itself, not of a copy, so the second pass
            // reads the same JSON.
            pending_.push_back({component, &data, path});
        }
    }

    SceneManager& manager_;
    std::string file_;
    Scene& scene_;
    std::vector<std::string>& errors_;
    std::map<long long, GameObject*> ids_;
    std::vector<PendingComponent> pending_;
    bool failed_ = false;
};

bool readJson(const std::filesystem::path& file, Json& out, std::vector<std::string>& errors) {
    std::string error;
    if (DataFile::readJson(file, DataFile::kScene, out, error)) return true;
    errors.push_back(error);
    return false;
}

} // namespace

// On false the scene may already hold objects, so the caller must throw it away instead of
// starting it.
bool SceneLoader::buildScene(const std::filesystem::path& file, Scene& scene, std::vector<std::string>& errors) {
    Json data;
    if (!readJson(file, data, errors)) return false;
    std::string name = file.filename().string();
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
        errors.push_back(name + ": expected {\"objects\": [...]}");
        return false;
    }
    Build build(manager_, name, scene, errors);
    for (const Json& object : data["objects"]) build.object(object, nullptr, "");
    // Runs after the last top-level entry, because ids are shared across the file and an early
    // object may refer to a later one.
    build.resolveFields();
    return !build.failed();
}

// Returns the root of the new tree, or null with the reasons in errors. Each call has a Build of
// its own, so the ids in a template do not clash between instances.
GameObject* SceneLoader::buildPrefab(const Prefab& prefab, Scene& scene, Transform* parent,
                                     std::vector<std::string>& errors) {
    Build build(manager_, "prefabs/" + prefab.file().filename().string(), scene, errors);
    GameObject* root = build.object(prefab.root(), parent, "");
    build.resolveFields();
    if (!build.failed()) return root;
    // The root is null when the template is not a JSON object; then there is nothing to discard.
    if (root) scene.discardUnstarted(*root);
    return nullptr;
}

} // namespace engine
