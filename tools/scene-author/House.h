#pragma once

#include "SceneBuilder.h"

#include <array>

namespace scene_author {

inline constexpr std::size_t kDoorCount = 14;
// The jail-room pillar that carries the cell key's rack. The half-open cell door's leaf hides everything
// straight south of the doorway, so the pillar stands south-east of it, where the gap at the latch edge
// looks.
inline constexpr double kRackPillarX = -9.8;

// The shared buildings and grounds: the house with its cellar and upper floor, the yard, the annex, the
// gardens and the lane, with every door the game addresses by index.
struct House {
    std::array<Object*, kDoorCount> doors{};
    Object* house = nullptr;
    Object* grounds = nullptr;
};

House buildHouse(SceneBuilder& scene);

} // namespace scene_author
