#pragma once

#include "engine/scene/Behaviour.h"

#include <glm/glm.hpp>

namespace game {

// Keeps hunters from walking through each other. The navigation agents plan and walk alone (the engine's
// navigation has no crowd), and a chasing hunter moves by direct steps, so after both have moved each hunter
// steps out of any other that overlaps it, by half the overlap, across the floor: two that meet push apart
// evenly and neither slips into the other. Hunters are few, so every pair is looked at.
class HunterSpacing : public engine::Behaviour {
public:
    static constexpr float kDefaultRadius = 0.5f;

    // The hunter's footprint on the floor.
    float radius = kDefaultRadius;

    void LateUpdate() override;

    // How far, across the floor, this hunter must step to leave one at `other` with `otherRadius`: zero
    // when they do not overlap.
    glm::vec3 pushFrom(glm::vec3 other, float otherRadius) const;
};

} // namespace game
