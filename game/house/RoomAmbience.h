#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// A room's volume and the sound the room makes: the stove's embers in the kitchen, the low rumble of the
// cellar. The mix has no positions, so the sound plays only while the player is inside the volume and
// stops as the player leaves it, by any way out, a capture's move to the jail included.
class RoomAmbience : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> sound;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void switchSound(const engine::Collider& other, bool on);
};

} // namespace game
