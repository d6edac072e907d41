#pragma once

#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

namespace game::patrol {

// A walker within this distance of its point has arrived.
inline constexpr float kArrivalDistance = 0.5f;

// One frame of a patrol walk: the walker faces its point (pitching toward a point above or below it), steps
// along its own forward axis and reports whether it has arrived.
inline bool stepToward(engine::Transform& walker, glm::vec3 destination, float speed, float deltaTime) {
    walker.lookAt(destination);
    walker.translate(glm::vec3(0.0f, 0.0f, speed * deltaTime));
    const glm::vec3 left = destination - walker.position();
    return glm::dot(left, left) < kArrivalDistance * kArrivalDistance;
}

} // namespace game::patrol
