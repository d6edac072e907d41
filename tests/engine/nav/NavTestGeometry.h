#pragma once

#include "engine/nav/NavBakeInput.h"

#include <glm/glm.hpp>
#include <string>

namespace nav_test {

inline engine::NavBakeInput::Box box(glm::vec3 center, glm::vec3 halfExtents, std::string source = {}) {
    engine::NavBakeInput::Box b;
    b.center = center;
    b.halfExtents = halfExtents;
    b.source = std::move(source);
    return b;
}

// A 20 x 20 m floor (its top at y = 0) split along x = 0 by a 2.5 m high wall from z = -10 to z = 6: the
// way between the halves is the 4 m gap at the far end.
inline engine::NavBakeInput floorWithWall() {
    engine::NavBakeInput input;
    input.boxes.push_back(box({0.0f, -0.1f, 0.0f}, {10.0f, 0.1f, 10.0f}, "/Floor"));
    input.boxes.push_back(box({0.0f, 1.25f, -2.0f}, {0.1f, 1.25f, 8.0f}, "/Wall"));
    return input;
}

constexpr float kWallEndZ = 6.0f;

} // namespace nav_test
