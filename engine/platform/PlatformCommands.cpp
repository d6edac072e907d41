/*
 * Adds console commands that steer the player, tap objects, and report navigation paths and what
 * the screen camera points at. The handlers check their words, turn them into numbers or objects
 * through helpers that throw CommandError, and then act on the engine or fill the answer. They
 * hold the engine by reference, so it has to outlive the console they are added to.
 */
#include "engine/platform/PlatformCommands.h"

#include "engine/core/Numbers.h"
#include "engine/input/FirstPersonController.h"
#include "engine/input/InputCommands.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Console.h"
#include "engine/render/Camera.h"
#include "engine/world/Engine.h"

#include <cmath>

namespace engine {
namespace {

// A number outside `range` is refused, not clamped, and the message describes the range allowed.
float parseFloat(const std::string& text, NumberRange<float> range) {
    float value = 0.0f;
    std::string error;
    if (!parseNumber(text, value, error, range))
        throw CommandError("\"" + text + "\" is not " + describeNumber(range));
    return value;
}

constexpr NumberRange<float> kStick{-1.0f, 1.0f};
constexpr NumberRange<float> kLookDrag{-input_commands::kMaxLookDrag, input_commands::kMaxLookDrag};

// Throws when nothing is found, so callers can use the result without a check.
GameObject& player(Engine& engine) {
    GameObject* found = engine.scenes().findWithTag("Player");
    if (!found) throw CommandError("no active object tagged Player in this scene");
    return *found;
}

// Turns the player's body (yaw) and its camera pivot (pitch) to face the centre of the target.
void lookAt(Engine& engine, GameObject& target) {
    GameObject& body = player(engine);
    Transform* pivot = nullptr;
    // Without a controller, or with no pivot set on it, only the body turns and the angles are
    // measured from the body's position.
    if (auto* controller = body.getComponent<FirstPersonController>()) pivot = controller->cameraPivot.get();
    glm::vec3 eye = pivot ? pivot->position() : body.transform().position();
    glm::vec3 to = target.transform().position() - eye;
    // Yaw is measured from +z towards +x: a target straight along +x gives 90 degrees.
    float yaw = glm::degrees(std::atan2(to.x, to.z));
    // The sign is turned so that looking up is a negative pitch: a target 1 higher and 1 away on
    // the level gives -45 degrees.
    float pitch = -glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)));
    // Both angles are worked out before this turn, because turning the body would move a pivot
    // attached off its axis.
    body.transform().setEulerAngles({0.0f, yaw, 0.0f});
    if (pivot) pivot->setLocalEulerAngles({pitch, 0.0f, 0.0f});
}

// Rounded to what a reader of the answer needs, without negative zeros, and in double precision so that
// 2.2 reads 2.2 rather than the float nearest to it.
double tidy(float x) { return std::round(double(x) * 1e4) / 1e4 + 0.0; }

nlohmann::json point(glm::vec3 v) { return nlohmann::json::array({tidy(v.x), tidy(v.y), tidy(v.z)}); }

GameObject& objectAt(Engine& engine, const std::string& path) {
    GameObject* object = engine.scenes().findByPath(path);
    if (!object) throw CommandError("no object at " + path);
    return *object;
}

void describePath(Engine& engine, const std::string& targetPath, Console::Answer& answer) {
    const NavSystem* navigation = engine.system<NavSystem>();
    // Tested first, so that a scene without a mesh is not reported as a target that cannot be
    // reached.
    if (!navigation || !navigation->mesh()) throw CommandError("this scene has no navigation mesh");
    GameObject& target = objectAt(engine, targetPath);
    NavMeshPath path;
    // Only a failed search throws; a partial path goes on and is told apart by `complete`.
    if (!NavMesh(engine).calculatePath(player(engine).transform().position(), target.transform().position(), path))
        throw CommandError("no navigation path from the player to " + targetPath + " (one of them is off the mesh)");
    nlohmann::json points = nlohmann::json::array();
    for (glm::vec3 corner : path.corners) points.push_back(point(corner));
    answer["points"] = points;
    answer["length"] = tidy(path.length());
    // A partial path ends at the reachable point closest to the target.
    answer["complete"] = path.status == NavPathStatus::Complete;
}

// What the centre of the screen shows: the ray from the screen camera straight ahead, as far as it sees.
void describeLook(const Engine& engine, Console::Answer& answer) {
    const Camera* camera = Camera::active(engine);
    if (!camera) throw CommandError("no camera draws the screen");
    // The centre of the view points the same way whatever the screen's aspect.
    const Camera::Ray ray = camera->viewportPointToRay({0.5f, 0.5f}, 1.0f);
    RaycastHit hit;
    // Answered for a miss as well, so a reader can always test `hit`. The ray reaches as far as
    // the camera's far clip distance.
    answer["hit"] = Physics(engine).raycast(ray.origin, ray.direction, camera->farClipPlane(), hit);
    const GameObject* object = hit.gameObject.get();
    // With no object to name, the answer holds `hit` alone.
    if (!object) return;
    answer["path"] = object->path();
    answer["tag"] = object->tag();
    answer["distance"] = tidy(hit.distance);
    answer["point"] = point(hit.point);
}

} // namespace

void addPlatformCommands(Console& console, Engine& engine) {
    using Args = Console::Arguments;
    using Answer = Console::Answer;
    console.addCommand("input", "input move X Y | input look DX DY | input release", [&engine](const Args& args, Answer&) {
        // The word count is part of each test, so a missing number ends in the usage message. Both
        // numbers are parsed before the call, so a bad Y leaves the input unchanged.
        if (args.size() == 3 && args[0] == "move")
            input_commands::setMove(engine, parseFloat(args[1], kStick), parseFloat(args[2], kStick));
        else if (args.size() == 3 && args[0] == "look")
            input_commands::setLook(engine, parseFloat(args[1], kLookDrag), parseFloat(args[2], kLookDrag));
        else if (args.size() == 1 && args[0] == "release")
            input_commands::release(engine);
        else
            throw CommandError("usage: input move X Y | input look DX DY | input release");
    });
    console.addCommand("tap", "tap PATH", [&engine](const Args& args, Answer&) {
        if (args.size() != 1) throw CommandError("usage: tap PATH");
        std::string error;
        // An unknown path throws in objectAt(); a tap that is refused gives its own reason in
        // `error`.
        if (!input_commands::tap(objectAt(engine, args[0]), error)) throw CommandError(error);
    });
    console.addCommand("lookat", "lookat PATH", [&engine](const Args& args, Answer&) {
        if (args.size() != 1) throw CommandError("usage: lookat PATH");
        // The target is found first, so a wrong path is reported before the player is looked for.
        lookAt(engine, objectAt(engine, args[0]));
    });
    console.addCommand("path", "path PATH", [&engine](const Args& args, Answer& answer) {
        if (args.size() != 1) throw CommandError("usage: path PATH");
        describePath(engine, args[0], answer);
    });
    console.addCommand("ray", "ray", [&engine](const Args& args, Answer& answer) {
        if (!args.empty()) throw CommandError("usage: ray");
        describeLook(engine, answer);
    });
}

} // namespace engine
