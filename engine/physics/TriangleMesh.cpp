/*
 * Checks that a mesh's indices form whole triangles within its vertices, and builds a unit box and
 * a 10 by 10 plane at y = 0.
 */
#include "engine/physics/TriangleMesh.h"

#include <algorithm>

namespace engine {

// An empty mesh passes, as all_of over nothing is true.
bool TriangleMesh::isValid() const {
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertices.size(); });
}

TriangleMesh TriangleMesh::box() {
    TriangleMesh mesh;
    // Bits 0, 1 and 2 of i pick the x, y and z side: corner 5 is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        mesh.vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // Two triangles per face, wound outwards.
    mesh.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                    2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return mesh;
}

TriangleMesh TriangleMesh::plane() {
    TriangleMesh mesh;
    mesh.vertices = {{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}};
    mesh.indices = {0, 2, 1, 1, 2, 3};
    return mesh;
}

} // namespace engine
