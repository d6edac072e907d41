#include "ReachablePlaces.h"

#include "engine/nav/NavArea.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavSystem.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/Engine.h"

#include <array>
#include <sstream>
#include <string_view>

namespace scene_check {
namespace {

// The tags a tap prompt answers: what the player must stand near to take, open or press.
constexpr std::array<std::string_view, 7> kReachedTags = {
    "key1", "Door1", "GlowBtns", "JailGlowBtns1", "JailGlowBtns2", "JailGlowBtns3", "pickNdrops"};
// The classes whose objects end a chapter when the player walks into them.
constexpr std::array<std::string_view, 1> kCompletionClasses = {"GameComplete"};

// How far from the mesh a place may stand and still be in the player's reach: a key on a shelf, a switch
// on a wall, a door's middle.
constexpr float kReach = 2.5f;

bool isCompletionPoint(const engine::GameObject& object) {
    for (std::string_view name : kCompletionClasses)
        if (const engine::ClassInfo* info = engine::ClassRegistry::instance().find(name))
            if (info->componentOf(object)) return true;
    return false;
}

bool mustBeReached(const engine::GameObject& object) {
    for (std::string_view tag : kReachedTags)
        if (object.compareTag(tag)) return true;
    return isCompletionPoint(object);
}

const engine::GameObject* playerStart(const engine::Scene& scene) {
    for (const auto& object : scene.objects())
        if (object->compareTag("Player")) return object.get();
    return nullptr;
}

std::string metres(float value) {
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << value << " m";
    return text.str();
}

} // namespace

std::vector<const engine::GameObject*> placesToReach(const engine::Scene& scene) {
    std::vector<const engine::GameObject*> places;
    for (const auto& object : scene.objects())
        if (!object->isDestroyed() && mustBeReached(*object)) places.push_back(object.get());
    return places;
}

void checkReach(const engine::Scene& scene, const std::string& file, std::vector<std::string>& problems,
                std::vector<std::string>& checked) {
    const std::vector<const engine::GameObject*> places = placesToReach(scene);
    if (places.empty()) {
        checked.push_back(file + ": no place the player must reach");
        return;
    }
    const engine::GameObject* player = playerStart(scene);
    if (!player) {
        const std::size_t others = places.size() - 1;
        problems.push_back(file + ": no object tagged Player, the start to reach " + places.front()->path() +
                           (others ? " and " + std::to_string(others) + " other places" : std::string()) +
                           " from");
        return;
    }
    auto* nav = scene.world().system<engine::NavSystem>();
    // A fresh bake: the doorways the game shuts at start are the ones the player opens on the way.
    engine::NavBakeResult baked = engine::nav::bake(nav->collectGeometry(scene), nav->settings());
    if (!baked.mesh) {
        problems.push_back(file + ": the navigation mesh cannot be baked: " + baked.error);
        return;
    }
    const engine::NavMeshData& mesh = *baked.mesh;
    const glm::vec3 start = player->transform().position();
    engine::NavMeshHit startHit;
    if (!mesh.samplePosition(start, kReach, engine::NavArea::allAreas, startHit)) {
        problems.push_back(file + ": " + player->path() +
                           ": the player's start is not on the navigation mesh");
        return;
    }
    checked.push_back(file + ": navigation mesh of " + std::to_string(mesh.polygonCount()) +
                      " polygons, start " + player->path());
    for (const engine::GameObject* place : places) {
        const std::string where = file + ": " + place->path() + " (" + place->tag() + ")";
        engine::NavMeshHit hit;
        if (!mesh.samplePosition(place->transform().position(), kReach, engine::NavArea::allAreas, hit)) {
            problems.push_back(where + ": not on the navigation mesh (none within " + metres(kReach) + ")");
            continue;
        }
        engine::NavMeshPath path;
        mesh.calculatePath(startHit.position, hit.position, engine::NavArea::allAreas, path);
        if (path.status != engine::NavPathStatus::Complete) {
            problems.push_back(where + ": not connected to the player's start " + player->path());
            continue;
        }
        checked.push_back(where + ": reached from the start in " + metres(path.length()));
    }
}

} // namespace scene_check
