#pragma once

#include "engine/nav/NavArea.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

// The static geometry a navigation mesh is baked from, in world space.
struct NavBakeInput {
    // A solid box: its inside is never walkable (unlike a closed triangle mesh, which Recast sees as a
    // hollow shell); its top becomes mesh of `area` where it is flat enough and has head room.
    struct Box {
        glm::vec3 center{0.0f};
        glm::vec3 halfExtents{0.5f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        int area = NavArea::walkable;
        std::string source; // names the box in errors (the object's path)
    };

    std::vector<Box> boxes;
    std::vector<glm::vec3> triangles; // three corners per triangle, walkable where flat enough
    // Volumes that add no solid: the walkable surface inside each becomes its area, in polygons of their
    // own (a doorway's floor, so that it can be shut off alone).
    std::vector<Box> areaVolumes;

    bool empty() const { return boxes.empty() && triangles.empty(); }
};

} // namespace engine
