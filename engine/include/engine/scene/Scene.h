#pragma once

#include "engine/scene/ComponentIndex.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The objects of one loaded scene, in scene order (the order they entered it), which the hook order and
// the look-ups follow. The persistent area, where objects that survive loads live, is a scene too.
class Scene {
public:
    // `host` is the world that runs the scene and outlives it.
    Scene(std::string name, int buildIndex, SceneHost& host);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // The area of objects that survive scene loads.
    bool isPersistent() const { return persistent_; }
    Engine& world() const { return host_->engine(); }
    SceneHost& host() const { return *host_; }

    // A new object, active, under `parent` (or a root). Its components' hooks run as they are added.
    GameObject& createObject(std::string name, Transform* parent = nullptr);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;
    // The components on its active objects by registered class, in scene order.
    const ComponentIndex& componentIndex() const { return index_; }
    // By the names on the way from a root: "House/Door 3/Hinge" (no leading slash).
    GameObject* findByPath(std::string_view path) const;

    // Removes a subtree that never came alive (a template whose data turned out broken), without hooks.
    void discardUnstarted(GameObject& root);

private:
    friend class SceneManager;
    friend class Lifecycle;
    friend class GameObject;

    std::unique_ptr<GameObject> release(GameObject& object);
    void adopt(std::unique_ptr<GameObject> object);
    void removeDestroyed();

    std::string name_;
    int buildIndex_;
    SceneHost* host_;
    bool persistent_ = false;
    bool live_ = false; // objects are built inactive and come alive together when the scene starts
    std::vector<std::unique_ptr<GameObject>> objects_;
    ComponentIndex index_;
    std::uint32_t nextObjectOrder_ = 0;
    bool hasDestroyed_ = false;
};

} // namespace engine
