#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine::render {

// Triangles with one normal per vertex, counter-clockwise seen from outside (the right-handed GL way).
struct MeshData {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace engine::render
