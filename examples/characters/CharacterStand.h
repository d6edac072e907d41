#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

#include <memory>
#include <string>

// A sample behaviour for the character lineup: on Start it places its prefab on this object, facing the
// same way, and plays `clip` on the character's animation player.
class CharacterStand : public engine::Behaviour {
public:
    std::shared_ptr<const engine::Prefab> character;
    std::string clip;

    void Start() override;
};
