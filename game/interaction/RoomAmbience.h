#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

namespace game {

// A room and the sound it makes: the stove's embers in the kitchen, the low rumble of the cellar. The mix
// has no positions, so the sound plays only while the player stands inside the room's box (centred on the
// object, `size` across) and stops as the player leaves it by any way, a capture's move to the jail
// included. The box is tested against the player's position each frame rather than given a trigger: a
// trigger the size of a room overlaps every wall and piece of furniture in it, and physics pays for each.
class RoomAmbience : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> sound;
    engine::Handle<engine::Transform> player;
    glm::vec3 size{1.0f};

    void Update() override;

private:
    bool playerInside_ = false;
};

} // namespace game
