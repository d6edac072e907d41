#include "ReachablePlaces.h"

#include "engine/nav/NavArea.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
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
// on a wall, a door's middle. A place seen only from farther off, through a doorway the walker cannot
// take, is out of reach.
constexpr float kReach = 2.5f;
// The mesh nearest to a place may be the top of the furniture beside it or the floor behind its wall,
// islands the player never stands on or places it cannot see from: the floor all around the place is tried
// too.
constexpr float kGridStep = 0.5f;
constexpr float kStandRadius = 0.5f;
// The player's eye above the floor it stands on, as the scene puts the camera on the player.
constexpr float kEyeHeight = 1.6f;
// A wall between the eye and the place ends the look at least this far short of the place's middle.
constexpr float kSightSlack = 0.05f;

// Whether the object's root is active: the part of the scene the way in shows. Places inactive below it
// (the copies a capture puts out) still count.
bool inShownPart(const engine::GameObject& object) {
    const engine::Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    return root->gameObject().activeSelf();
}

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

// The objects a field that starts the player refers to.
void addStarts(const engine::Component& component, const engine::FieldInfo& field,
               std::vector<const engine::GameObject*>& starts) {
    if (field.object) {
        if (const engine::GameObject* start = field.object(component)) starts.push_back(start);
        return;
    }
    if (!field.elementObject) return;
    for (std::size_t i = 0; i < field.elementCount(component); ++i)
        if (const engine::GameObject* start = field.elementObject(component, i)) starts.push_back(start);
}

bool startsPlayerIn(const engine::FieldInfo& field, const engine::Scene& scene) {
    return field.startsPlayer && (field.startsPlayerScene.empty() || field.startsPlayerScene == scene.name());
}

// Where the player stands when the scene starts, then wherever a class table says the game puts it.
std::vector<const engine::GameObject*> playerStarts(const engine::Scene& scene) {
    std::vector<const engine::GameObject*> starts;
    for (const auto& object : scene.objects())
        if (object->compareTag("Player")) {
            starts.push_back(object.get());
            break;
        }
    if (starts.empty()) return starts;
    for (const auto& object : scene.objects())
        for (const auto& component : object->components())
            for (const engine::ClassInfo* c = component->classInfo(); c; c = c->base)
                for (const engine::FieldInfo& field : c->fields)
                    if (startsPlayerIn(field, scene)) addStarts(*component, field, starts);
    std::erase_if(starts, [](const engine::GameObject* start) { return !inShownPart(*start); });
    return starts;
}

std::string pathList(const std::vector<const engine::GameObject*>& objects) {
    std::string list;
    for (const engine::GameObject* object : objects)
        list += (list.empty() ? "" : ", ") + object->path();
    return list;
}

std::string metres(float value) {
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << value << " m";
    return text.str();
}

// The length of the shortest complete path from one of the starts to `to`; negative when there is none.
float shortestWalk(const engine::NavMeshData& mesh, const std::vector<glm::vec3>& starts, glm::vec3 to) {
    float shortest = -1.0f;
    for (glm::vec3 from : starts) {
        engine::NavMeshPath path;
        mesh.calculatePath(from, to, engine::NavArea::allAreas, path);
        if (path.status == engine::NavPathStatus::Complete && (shortest < 0.0f || path.length() < shortest))
            shortest = path.length();
    }
    return shortest;
}

// Where the look ray meets the place: the middle of its collider (a door's leaf, not its hinge), else its
// position.
glm::vec3 aimPoint(const engine::GameObject& place) {
    const engine::Collider* collider = place.getComponent<engine::Collider>();
    return collider ? place.transform().transformPoint(collider->center()) : place.transform().position();
}

// Whether a player standing at `foot` sees the place: the first fixed collider on the look ray's layers
// between the eye and the place is the place's own, or none. What moves (the player, hunters, bodies) is
// looked past, since it does not stay in the way.
bool seesPlace(const engine::Physics& physics, glm::vec3 foot, const engine::GameObject& place) {
    const glm::vec3 eye = foot + glm::vec3(0.0f, kEyeHeight, 0.0f);
    const glm::vec3 toPlace = aimPoint(place) - eye;
    const float distance = glm::length(toPlace);
    if (distance <= kSightSlack) return true;
    for (const engine::RaycastHit& hit : physics.raycastAll(eye, toPlace / distance, distance)) {
        const engine::GameObject* object = hit.gameObject.get();
        if (!object || hit.rigidbody || object->getComponent<engine::CharacterController>()) continue;
        if (object == &place || object->transform().isChildOf(place.transform())) return true;
        return hit.distance >= distance - kSightSlack;
    }
    return true;
}

// The mesh points the player may stand on to reach `place`: the nearest one, and those under a grid of
// points around and below it, no farther from the place than the reach, each with the place in sight of the
// eye (the mesh beyond the place's wall is no place to reach it from).
std::vector<glm::vec3> placesToStand(const engine::NavMeshData& mesh, const engine::Physics& physics,
                                     const engine::GameObject& object) {
    const glm::vec3 place = object.transform().position();
    std::vector<glm::vec3> points;
    engine::NavMeshHit hit;
    auto keep = [&](glm::vec3 point) {
        if (glm::distance(point, place) <= kReach && seesPlace(physics, point, object))
            points.push_back(point);
    };
    if (mesh.samplePosition(place, kReach, engine::NavArea::allAreas, hit)) keep(hit.position);
    for (float x = -kReach; x <= kReach; x += kGridStep)
        for (float z = -kReach; z <= kReach; z += kGridStep)
            for (float down = 0.0f; down <= kReach; down += kGridStep) {
                const glm::vec3 probe = place + glm::vec3(x, -down, z);
                if (glm::distance(probe, place) > kReach) continue;
                if (mesh.samplePosition(probe, kStandRadius, engine::NavArea::allAreas, hit))
                    keep(hit.position);
            }
    return points;
}

} // namespace

std::vector<const engine::GameObject*> placesToReach(const engine::Scene& scene) {
    std::vector<const engine::GameObject*> places;
    for (const auto& object : scene.objects())
        if (!object->isDestroyed() && inShownPart(*object) && mustBeReached(*object))
            places.push_back(object.get());
    return places;
}

void checkReach(const engine::Scene& scene, const std::string& file, std::vector<std::string>& problems,
                std::vector<std::string>& checked) {
    const std::vector<const engine::GameObject*> places = placesToReach(scene);
    if (places.empty()) {
        checked.push_back(file + ": no place the player must reach");
        return;
    }
    const std::vector<const engine::GameObject*> starts = playerStarts(scene);
    if (starts.empty()) {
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
    const engine::Physics physics(scene.world());
    std::vector<glm::vec3> startPoints;
    for (const engine::GameObject* start : starts) {
        engine::NavMeshHit hit;
        if (mesh.samplePosition(start->transform().position(), kReach, engine::NavArea::allAreas, hit))
            startPoints.push_back(hit.position);
        else
            problems.push_back(file + ": " + start->path() + ": the player starts here, off the navigation mesh");
    }
    checked.push_back(file + ": navigation mesh of " + std::to_string(mesh.polygonCount()) +
                      " polygons, the player starting at " + pathList(starts));
    for (const engine::GameObject* place : places) {
        const std::string where = file + ": " + place->path() + " (" + place->tag() + ")";
        const std::vector<glm::vec3> standing = placesToStand(mesh, physics, *place);
        if (standing.empty()) {
            problems.push_back(where + ": not on the navigation mesh (none within " + metres(kReach) +
                               " in sight of it)");
            continue;
        }
        float length = -1.0f;
        for (auto point = standing.begin(); point != standing.end() && length < 0.0f; ++point)
            length = shortestWalk(mesh, startPoints, *point);
        if (length < 0.0f) {
            problems.push_back(where + ": not connected to where the player starts (" + pathList(starts) + ")");
            continue;
        }
        checked.push_back(where + ": reached from a start in " + metres(length));
    }
}

} // namespace scene_check
