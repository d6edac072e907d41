#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

// Delivers the life hooks of components as objects come alive, change state and are destroyed. Engine
// components hear first (so a behaviour's Awake can use them), then behaviours in hook order.
class Lifecycle {
public:
    // After `root`'s hierarchy state may have changed: Awake / OnEnable for what came alive, OnDisable for
    // what stopped, routines of deactivated behaviours stopped.
    static void hierarchyChanged(GameObject& root, bool parentActive);
    // A component was attached to an object that is already live, or its enabled flag changed.
    static void componentChanged(Component& component);
    // OnDisable (if live) and OnDestroy for the whole subtree, then the scheduler forgets its behaviours.
    static void destroying(GameObject& root);
    static void destroying(Component& component);
    // Brings a built scene (or a freshly instantiated subtree) to life.
    static void startScene(Scene& scene);
    static void startSubtree(GameObject& root);

private:
    static void collect(GameObject& root, std::vector<Component*>& out);
    static void deliver(std::vector<Component*>& changed);
    static void goLive(Component& component);
    static void goDead(Component& component);
};

} // namespace engine
