/*
 * Owns the scene's navigation mesh and drives the agents and doorways registered with it. Loading
 * a scene only notes it; the bake runs when the mesh is first asked for. Two counters tell agents
 * what went stale: the mesh generation invalidates their stored places, and the doorway generation
 * makes them plan again. Agents and doorways are held as plain pointers, so each must be removed
 * before it is destroyed.
 */
#include "engine/nav/NavSystem.h"

#include "engine/core/Log.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavDoorway.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/StaticColliderGeometry.h"
#include "engine/world/Engine.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <sstream>

namespace engine {

NavSystem::NavSystem(NavBakeSettings settings) : settings_(settings) {}

NavSystem::~NavSystem() = default;

const NavMeshData* NavSystem::mesh() const {
    // The system is never a const object (the engine owns it); only this look-up is const.
    if (pendingBake_) const_cast<NavSystem*>(this)->bakePending();
    return mesh_.get();
}

void NavSystem::bakePending() {
    const Scene* scene = pendingBake_;
    // Cleared before baking, so that a call to mesh() during the bake does not start another one.
    pendingBake_ = nullptr;
    bake(*scene);
}

void NavSystem::setMesh(std::unique_ptr<NavMeshData> mesh) {
    pendingBake_ = nullptr;
    mesh_ = std::move(mesh);
    meshScene_ = nullptr;
    ++meshGeneration_;
    // Doorways hold polygon references into the old mesh, so each looks its polygons up again and
    // reapplies its open state.
    for (NavDoorway* doorway : doorways_)
        attach(*doorway);
}

NavBakeInput NavSystem::collectGeometry(const Scene& scene) const {
    NavBakeInput input;
    for (const GeometryCollector& collect : collectors_)
        collect(scene, input);
    return input;
}

bool NavSystem::bake(const Scene& scene) {
    const NavBakeInput input = collectGeometry(scene);
    if (input.empty()) {
        // Without geometry or after a failed bake the old mesh is removed too, so agents do not
        // walk on ground from another scene.
        setMesh(nullptr);
        return false;
    }
    NavBakeResult result = nav::bakeCached(input, settings_);
    if (!result.mesh) {
        Log::error("navigation mesh of scene \"" + scene.name() + "\": " + result.error);
        setMesh(nullptr);
        return false;
    }
    std::ostringstream line;
    line << "navigation mesh of scene \"" << scene.name() << "\": " << result.mesh->polygonCount()
         << " polygons, " << (result.fromCache ? "from the bake cache" : "baked") << " in "
         << result.milliseconds << " ms";
    Log::debug(line.str());
    setMesh(std::move(result.mesh));
    // Has to follow setMesh, which clears it.
    meshScene_ = &scene;
    return true;
}

void NavSystem::sceneLoaded(Scene& scene) {
    if (!scene.isPersistent()) pendingBake_ = &scene;
}

void NavSystem::sceneUnloading(Scene& scene) {
    if (&scene == meshScene_) setMesh(nullptr);
    // The pending bake holds a plain pointer, which must not outlive the scene.
    if (&scene == pendingBake_) pendingBake_ = nullptr;
}

void NavSystem::afterUpdate(float deltaTime) {
    // Doors go first, so agents plan against this update's door states.
    for (NavDoorway* doorway : doorways_)
        doorway->followHinge();
    // This call also runs a pending bake, after which the loop can use mesh_ directly.
    if (!mesh()) return;
    // Agents run no game code while they move, so the list cannot change under the loop.
    for (NavMeshAgent* agent : agents_)
        agent->advance(deltaTime, *mesh_, meshGeneration_);
}

void NavSystem::add(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavSystem::remove(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

void NavSystem::add(NavDoorway& doorway) {
    if (std::find(doorways_.begin(), doorways_.end(), &doorway) != doorways_.end()) return;
    doorways_.push_back(&doorway);
    attach(doorway);
    ++doorwayGeneration_;
}

void NavSystem::remove(NavDoorway& doorway) {
    std::erase(doorways_, &doorway);
    // A doorway that is gone no longer blocks: its polygons are opened while their references are
    // still known.
    setPassable(doorway, true);
    doorway.polygons_.clear();
    ++doorwayGeneration_;
}

void NavSystem::doorwayChanged(NavDoorway& doorway) {
    setPassable(doorway, doorway.isOpen());
    ++doorwayGeneration_;
}

void NavSystem::attach(NavDoorway& doorway) {
    doorway.polygons_.clear();
    if (!mesh_) return;
    const NavBakeInput::Box volume = doorway.volume();
    doorway.polygons_ =
        mesh_->polygonsInside(volume.center, volume.halfExtents, volume.rotation, volume.area);
    // A doorway that is already closed must block a fresh mesh as well, as baking knows nothing of
    // the open flag.
    setPassable(doorway, doorway.isOpen());
}

void NavSystem::setPassable(NavDoorway& doorway, bool passable) {
    if (mesh_) mesh_->setPassable(doorway.polygons_, passable);
}

namespace nav {
NavSystem& install(Engine& engine, NavBakeSettings settings) {
    NavSystem& system = engine.addSystem(std::make_unique<NavSystem>(settings));
    system.addGeometryCollector(collectStaticColliders);
    // Doorway volumes have to be in the bake input, since attach looks only for polygons carrying
    // the door area.
    system.addGeometryCollector(collectDoorways);
    return system;
}
} // namespace nav

} // namespace engine
