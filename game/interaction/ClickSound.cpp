/*
 * Finds the hub anew on each call, so a button needs no reference to it in order to click.
 */
#include "interaction/ClickSound.h"

#include "engine/world/SceneManager.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

namespace game {
void playClick(engine::SceneManager& scenes) {
    if (const RayCastingObjects* hub = scenes.find<RayCastingObjects>())
        scene_elements::playOnEffects(*hub, hub->clickSound);
}

} // namespace game
