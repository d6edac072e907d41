#include "interaction/ClickSound.h"

#include "engine/world/SceneManager.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

namespace game {
namespace {

constexpr std::size_t kEffectsSource = 6;

} // namespace

void playClick(engine::SceneManager& scenes) {
    const RayCastingObjects* hub = scenes.find<RayCastingObjects>();
    if (!hub || !hub->clickSound) return;
    if (engine::AudioSource* effects = scene_elements::element(hub->allMusicSources, kEffectsSource))
        effects->playOneShot(hub->clickSound, 1.0f);
}

} // namespace game
