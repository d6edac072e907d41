#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// A point on the navigation mesh and the polygon it lies on. Polygon ids are salted: an id from an older
// mesh is rejected by the current one, never misread.
struct NavLocation {
    glm::vec3 position{0.0f};
    std::uint32_t polygon = 0;

    bool valid() const { return polygon != 0; }
};

} // namespace engine
