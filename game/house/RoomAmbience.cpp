/*
 * Enables a room's audio source when the player enters its trigger volume and disables it when the
 * player leaves.
 */
#include "house/RoomAmbience.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tag.h"

namespace game {

namespace {

const engine::ClassTable<RoomAmbience> roomAmbienceTable("RoomAmbience", [](auto& t) {
    t.field("sound", &RoomAmbience::sound);
});

const engine::Tag kPlayerTag("Player");

} // namespace

void RoomAmbience::OnTriggerEnter(engine::Collider& other) {
    switchSound(other, true);
}

void RoomAmbience::OnTriggerExit(engine::Collider& other) {
    switchSound(other, false);
}

void RoomAmbience::switchSound(const engine::Collider& other, bool on) {
    // Other colliders crossing the volume must not switch the sound.
    if (!other.gameObject().compareTag(kPlayerTag)) return;
    // With no source assigned, crossing the volume changes nothing.
    if (engine::AudioSource* source = sound.get()) source->setEnabled(on);
}

} // namespace game
