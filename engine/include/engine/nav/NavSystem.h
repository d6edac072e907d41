#pragma once

#include "engine/nav/NavBakeInput.h"
#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavMeshData.h"
#include "engine/world/EngineSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class NavDoorway;
class NavMeshAgent;

// The navigation of one engine: the mesh of the active scene, baked from its static geometry when it is
// first asked for after the scene has loaded (a scene that shows or hides geometry as it starts, as the
// chapter scene does, then bakes once, not once as loaded and again as started), its doorways, which shut
// their polygons off while closed, and the live agents, moved along their paths after Update by game time.
class NavSystem final : public EngineSystem {
public:
    // Adds a scene's static geometry to a bake's input.
    using GeometryCollector = std::function<void(const Scene&, NavBakeInput&)>;

    explicit NavSystem(NavBakeSettings settings = {});
    ~NavSystem() override;

    const NavMeshData* mesh() const;
    // Replaces the mesh (tools and tests bake their own). Agents find their place on the new one.
    void setMesh(std::unique_ptr<NavMeshData> mesh);
    // Counts mesh replacements, so that agents know when their polygons have gone.
    std::uint64_t meshGeneration() const { return meshGeneration_; }

    NavBakeSettings& settings() { return settings_; }
    void addGeometryCollector(GeometryCollector collector) { collectors_.push_back(std::move(collector)); }
    NavBakeInput collectGeometry(const Scene& scene) const;
    // Bakes the scene's geometry into the mesh; false (logged with the scene's name) if it cannot.
    bool bake(const Scene& scene);

    void afterUpdate(float deltaTime) override;
    void sceneLoaded(Scene& scene) override;
    void sceneUnloading(Scene& scene) override;

    // Called by the agents as they become live and stop being live.
    void add(NavMeshAgent& agent);
    void remove(NavMeshAgent& agent);
    const std::vector<NavMeshAgent*>& agents() const { return agents_; }

    // Called by the doorways as they become live and stop being live; a doorway that is no longer live
    // blocks nothing.
    void add(NavDoorway& doorway);
    void remove(NavDoorway& doorway);
    // Called by a doorway that opened or closed: its polygons follow at once.
    void doorwayChanged(NavDoorway& doorway);
    // Counts doorways opening and closing, so that agents know when to plan again.
    std::uint64_t doorwayGeneration() const { return doorwayGeneration_; }

private:
    NavBakeSettings settings_;
    std::vector<GeometryCollector> collectors_;
    std::unique_ptr<NavMeshData> mesh_;
    const Scene* meshScene_ = nullptr;
    const Scene* pendingBake_ = nullptr; // loaded, not baked yet
    std::uint64_t meshGeneration_ = 0;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavDoorway*> doorways_;
    std::uint64_t doorwayGeneration_ = 0;

    void bakePending();
    // Finds the doorway's polygons on the current mesh and gives them its state.
    void attach(NavDoorway& doorway);
    void setPassable(NavDoorway& doorway, bool passable);
};

namespace nav {
// Adds navigation to the engine (the app and the test fixtures call it once, before any scene).
NavSystem& install(Engine& engine, NavBakeSettings settings = {});
} // namespace nav

} // namespace engine
