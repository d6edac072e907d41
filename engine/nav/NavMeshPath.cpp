/*
 * Adds up the straight stretches between neighbouring corners; fewer than two corners give 0.
 */
#include "engine/nav/NavMeshPath.h"

namespace engine {

float NavMeshPath::length() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

} // namespace engine
