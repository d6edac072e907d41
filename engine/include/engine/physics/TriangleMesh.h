#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Triangles for a static mesh collider: vertices and three indices per triangle.
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
    // True when every index names a vertex and the indices make whole triangles.
    bool isValid() const;

    // A unit cube around the origin.
    static TriangleMesh box();
    // A 10 x 10 square in the XZ plane facing +Y, the size of the built-in plane mesh.
    static TriangleMesh plane();
};

} // namespace engine
