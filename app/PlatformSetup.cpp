#include "PlatformSetup.h"

#include "engine/ads/AdNetworks.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/FirstPersonController.h"
#include "engine/input/InputCommands.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Console.h"
#include "engine/platform/Engine.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace {

float parseNumber(const std::string& text) {
    std::size_t used = 0;
    float value = 0.0f;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(value)) throw engine::CommandError("\"" + text + "\" is not a number");
    return value;
}

engine::GameObject& player(engine::Engine& engine) {
    engine::GameObject* found = engine.scenes().findWithTag("Player");
    if (!found) throw engine::CommandError("no active object tagged Player in this scene");
    return *found;
}

// Turns the player's body (yaw) and its camera pivot (pitch) to face the centre of the target.
void lookAt(engine::Engine& engine, engine::GameObject& target) {
    engine::GameObject& body = player(engine);
    engine::Transform* pivot = nullptr;
    if (auto* controller = body.getComponent<engine::FirstPersonController>()) pivot = controller->cameraPivot.get();
    glm::vec3 eye = pivot ? pivot->position() : body.transform().position();
    glm::vec3 to = target.transform().position() - eye;
    float yaw = glm::degrees(std::atan2(to.x, to.z));
    float pitch = -glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)));
    body.transform().setEulerAngles({0.0f, yaw, 0.0f});
    if (pivot) pivot->setLocalEulerAngles({pitch, 0.0f, 0.0f});
}

} // namespace

void installPlatform(engine::Engine& engine, const LaunchOptions& options) {
    engine::physics::install(engine);
    engine::nav::install(engine);
    engine::anim::install(engine);
    engine::audio::install(engine, !options.headless);
    engine::render::install(engine);
    engine::ui::install(engine);
    engine::input::install(engine);

    engine::ads::AdNetworks::start(options.ads);
    // Work that the ad networks hand over from their threads runs here, at the start of the frame.
    engine.onFrameStart([&engine] {
        engine::ads::AdNetworks::current().tick(engine.time().unscaledDeltaTime);
        engine::ads::MainThreadQueue::instance().drain();
    });
}

void installConsoleCommands(engine::Console& console, engine::Engine& engine) {
    using Args = engine::Console::Arguments;
    using Answer = engine::Console::Answer;
    console.addCommand("input", "input move X Y | input look DX DY | input release", [&engine](const Args& args, Answer&) {
        if (args.size() == 3 && args[0] == "move")
            engine::input_commands::setMove(engine, parseNumber(args[1]), parseNumber(args[2]));
        else if (args.size() == 3 && args[0] == "look")
            engine::input_commands::setLook(engine, parseNumber(args[1]), parseNumber(args[2]));
        else if (args.size() == 1 && args[0] == "release")
            engine::input_commands::release(engine);
        else
            throw engine::CommandError("usage: input move X Y | input look DX DY | input release");
    });
    console.addCommand("tap", "tap PATH", [&engine](const Args& args, Answer&) {
        if (args.size() != 1) throw engine::CommandError("usage: tap PATH");
        engine::GameObject* object = engine.scenes().findByPath(args[0]);
        if (!object) throw engine::CommandError("no object at " + args[0]);
        std::string error;
        if (!engine::input_commands::tap(*object, error)) throw engine::CommandError(error);
    });
    console.addCommand("lookat", "lookat PATH", [&engine](const Args& args, Answer&) {
        if (args.size() != 1) throw engine::CommandError("usage: lookat PATH");
        engine::GameObject* object = engine.scenes().findByPath(args[0]);
        if (!object) throw engine::CommandError("no object at " + args[0]);
        lookAt(engine, *object);
    });
}

void shutdownPlatform() { engine::ads::AdNetworks::stop(); }
