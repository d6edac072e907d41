#pragma once

#include "SceneBuilder.h"

#include <array>

namespace scene_author {

inline constexpr std::size_t kDoorCount = 14;

// The shared buildings and grounds: the house with its cellar and upper floor, the yard, the annex, the
// gardens and the lane, with every door the game addresses by index.
struct House {
    std::array<Object*, kDoorCount> doors{};
    Object* house = nullptr;
    Object* grounds = nullptr;
};

House buildHouse(SceneBuilder& scene);

} // namespace scene_author
