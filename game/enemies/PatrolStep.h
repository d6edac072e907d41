#pragma once

#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game::patrol {

// A walker within this distance of its point has arrived.
inline constexpr float kArrivalDistance = 0.5f;

// One frame of a patrol walk: the walker faces its point (pitching toward a point above or below it), steps
// along its own forward axis and reports whether it has arrived. The facing and the step share one
// direction, worked out once, as hundreds of walkers take this step every frame.
inline bool stepToward(engine::Transform& walker, glm::vec3 destination, float speed, float deltaTime) {
    const glm::vec3 from = walker.position();
    const glm::vec3 toPoint = destination - from;
    const float lengthSquared = glm::dot(toPoint, toPoint);
    glm::vec3 forward;
    if (lengthSquared < 1e-12f) {
        forward = walker.forward();
    } else {
        forward = toPoint / std::sqrt(lengthSquared);
        // Straight up or down the world's up axis cannot be the turn's up; the depth axis stands in.
        const glm::vec3 up = std::abs(forward.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 right = glm::normalize(glm::cross(up, forward));
        walker.setRotation(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
    }
    const glm::vec3 to = from + forward * (speed * deltaTime);
    walker.setPosition(to);
    const glm::vec3 left = destination - to;
    return glm::dot(left, left) < kArrivalDistance * kArrivalDistance;
}

} // namespace game::patrol
