#pragma once

#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game::patrol {

// A walker within this distance of its point has arrived.
inline constexpr float kArrivalDistance = 0.5f;

// What the last step left behind: while the walker stands where that step put it, facing as it turned it,
// and heads for the same point, its facing is the same and is not worked out again. Something else moving
// or turning the walker in between (a push, a cut-scene) shows as a pose that differs.
struct StepMemory {
    bool valid = false;
    glm::vec3 destination{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The walker faces its point (pitching toward a point above or below it) and returns that direction.
inline glm::vec3 faceToward(engine::Transform& walker, glm::vec3 destination) {
    const glm::vec3 toPoint = destination - walker.position();
    const float lengthSquared = glm::dot(toPoint, toPoint);
    if (lengthSquared < 1e-12f) return walker.forward();
    const glm::vec3 forward = toPoint / std::sqrt(lengthSquared);
    // Straight up or down the world's up axis cannot be the turn's up; the depth axis stands in.
    const glm::vec3 up = std::abs(forward.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    walker.setRotation(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
    return forward;
}

// One frame of a patrol walk: the walker faces its point, steps along its own forward axis and reports
// whether it has arrived. Hundreds of walkers take this step every frame; a walker heading straight for its
// point keeps its facing from the frame before.
inline bool stepToward(engine::Transform& walker, glm::vec3 destination, float speed, float deltaTime,
                       StepMemory& memory) {
    const bool unmoved = memory.valid && !walker.parent() && destination == memory.destination &&
                         walker.localPosition() == memory.position &&
                         walker.localRotation() == memory.rotation;
    const glm::vec3 forward = unmoved ? memory.forward : faceToward(walker, destination);
    const glm::vec3 to = walker.position() + forward * (speed * deltaTime);
    walker.setPosition(to);
    memory = {true, destination, forward, walker.localPosition(), walker.localRotation()};
    const glm::vec3 left = destination - to;
    return glm::dot(left, left) < kArrivalDistance * kArrivalDistance;
}

} // namespace game::patrol
