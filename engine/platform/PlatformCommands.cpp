#include "engine/platform/PlatformCommands.h"

#include "engine/input/FirstPersonController.h"
#include "engine/input/InputCommands.h"
#include "engine/platform/Console.h"
#include "engine/platform/Engine.h"

#include <cmath>

namespace engine {
namespace {

float parseNumber(const std::string& text) {
    std::size_t used = 0;
    float value = 0.0f;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(value)) throw CommandError("\"" + text + "\" is not a number");
    return value;
}

GameObject& player(Engine& engine) {
    GameObject* found = engine.scenes().findWithTag("Player");
    if (!found) throw CommandError("no active object tagged Player in this scene");
    return *found;
}

// Turns the player's body (yaw) and its camera pivot (pitch) to face the centre of the target.
void lookAt(Engine& engine, GameObject& target) {
    GameObject& body = player(engine);
    Transform* pivot = nullptr;
    if (auto* controller = body.getComponent<FirstPersonController>()) pivot = controller->cameraPivot.get();
    glm::vec3 eye = pivot ? pivot->position() : body.transform().position();
    glm::vec3 to = target.transform().position() - eye;
    float yaw = glm::degrees(std::atan2(to.x, to.z));
    float pitch = -glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)));
    body.transform().setEulerAngles({0.0f, yaw, 0.0f});
    if (pivot) pivot->setLocalEulerAngles({pitch, 0.0f, 0.0f});
}

} // namespace

void addPlatformCommands(Console& console, Engine& engine) {
    using Args = Console::Arguments;
    using Answer = Console::Answer;
    console.addCommand("input", "input move X Y | input look DX DY | input release", [&engine](const Args& args, Answer&) {
        if (args.size() == 3 && args[0] == "move")
            input_commands::setMove(engine, parseNumber(args[1]), parseNumber(args[2]));
        else if (args.size() == 3 && args[0] == "look")
            input_commands::setLook(engine, parseNumber(args[1]), parseNumber(args[2]));
        else if (args.size() == 1 && args[0] == "release")
            input_commands::release(engine);
        else
            throw CommandError("usage: input move X Y | input look DX DY | input release");
    });
    console.addCommand("tap", "tap PATH", [&engine](const Args& args, Answer&) {
        if (args.size() != 1) throw CommandError("usage: tap PATH");
        GameObject* object = engine.scenes().findByPath(args[0]);
        if (!object) throw CommandError("no object at " + args[0]);
        std::string error;
        if (!input_commands::tap(*object, error)) throw CommandError(error);
    });
    console.addCommand("lookat", "lookat PATH", [&engine](const Args& args, Answer&) {
        if (args.size() != 1) throw CommandError("usage: lookat PATH");
        GameObject* object = engine.scenes().findByPath(args[0]);
        if (!object) throw CommandError("no object at " + args[0]);
        lookAt(engine, *object);
    });
}

} // namespace engine
