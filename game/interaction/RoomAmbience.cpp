/*
 * Compares the player's position with the room's box on every update and touches the sound source
 * only when the answer changes.
 */
#include "interaction/RoomAmbience.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {

const engine::ClassTable<RoomAmbience> roomAmbienceTable("RoomAmbience", [](auto& t) {
    t.field("sound", &RoomAmbience::sound);
    t.field("player", &RoomAmbience::player);
    t.field("size", &RoomAmbience::size);
});

} // namespace

void RoomAmbience::Update() {
    if (!player) return;
    // Measured along the world axes, so the object's rotation plays no part; with a size of 4 the
    // player is inside up to 2 away, edge included.
    const glm::vec3 offset = glm::abs(player->position() - transform().position());
    const bool inside = glm::all(glm::lessThanEqual(offset, size * 0.5f));
    if (inside == playerInside_) return;
    playerInside_ = inside;
    if (engine::AudioSource* source = sound.get()) source->setEnabled(inside);
}

} // namespace game
