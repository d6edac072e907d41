/*
 * Feeds input from code rather than from a device. tap clicks a Button directly, while setMove,
 * setLook and release go to the InputMapper of the engine's InputSystem and do nothing when that
 * system is absent.
 */
#include "engine/input/InputCommands.h"

#include "engine/input/InputSystem.h"
#include "engine/world/Engine.h"
#include "engine/ui/Button.h"

namespace engine::input_commands {
namespace {

InputMapper* mapperOf(Engine& engine) {
    InputSystem* system = engine.system<InputSystem>();
    return system ? &system->mapper() : nullptr;
}

} // namespace

// The first check that fails sets error, and the null check has to lead because the later ones use
// the button. True comes back only when click() itself reports success.
bool tap(GameObject& buttonObject, std::string& error) {
    Button* button = buttonObject.getComponent<Button>();
    const std::string path = buttonObject.path();
    if (!button)
        error = path + " has no Button";
    else if (!buttonObject.activeInHierarchy())
        error = path + " is not active";
    else if (!button->enabled())
        error = "the Button of " + path + " is disabled";
    else if (!button->interactable())
        error = path + " is not interactable";
    else if (button->click())
        return true;
    return false;
}

void setMove(Engine& engine, float x, float y) {
    if (InputMapper* mapper = mapperOf(engine)) mapper->setHeldMove({x, y});
}

void setLook(Engine& engine, float dx, float dy) {
    if (InputMapper* mapper = mapperOf(engine)) mapper->addLook({dx, dy});
}

void release(Engine& engine) {
    if (InputMapper* mapper = mapperOf(engine)) mapper->release();
}

} // namespace engine::input_commands
