/*
 * Fills a stand with its character once, at Start: the prefab is instantiated at the stand's
 * position and rotation with the stand's transform passed along, and the chosen clip is then
 * started on the new object. A missing character is logged and leaves the stand empty.
 */
#include "CharacterStand.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/SceneManager.h"

void CharacterStand::Start() {
    if (!character) {
        engine::Log::warning("CharacterStand on " + gameObject().path() + " has no character");
        return;
    }
    engine::Transform& spot = gameObject().transform();
    engine::GameObject* placed = scenes().instantiate(*character, spot.position(), spot.rotation(), &spot);
    if (!placed) return;
    // The clip is optional: without an Animation component or with an empty name, the character is
    // still placed and simply not animated.
    if (auto* animation = placed->getComponent<engine::Animation>(); animation && !clip.empty())
        animation->playOrWarn(clip);
}

namespace {
const engine::ClassTable<CharacterStand> characterStandTable("CharacterStand", [](auto& t) {
    t.field("character", &CharacterStand::character);
    t.field("clip", &CharacterStand::clip);
});
} // namespace
