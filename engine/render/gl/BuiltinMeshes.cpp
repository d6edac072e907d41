/*
 * Generates the vertices and triangles of the built-in shapes, centred on the origin. Each shape
 * function fills a MeshBuilder and takes the mesh out of it. Box, plane and quad are made of flat
 * quads, while sphere, capsule and cylinder turn a profile around the Y axis. Both ways end in
 * triangle, which winds each face to match its normals, so the normals decide which side is the
 * front.
 */
#include "BuiltinMeshes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <array>
#include <utility>

namespace engine::render {
namespace {

class MeshBuilder {
public:
    // Returns the index that triangle and quad expect. Equal positions are not merged, which lets
    // faces meet in a hard edge with different normals.
    std::uint32_t vertex(glm::vec3 position, glm::vec3 normal) {
        mesh_.vertices.push_back({position, normal});
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    // Winds the triangle to face along its vertices' normals, so each shape is written without minding the
    // order of its corners. Degenerate triangles (at a pole) are dropped.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& v = mesh_.vertices;
        const glm::vec3 faceNormal = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // The cross product is as long as twice the triangle's area, so a tiny square means no
        // area. At a pole two corners of a quad coincide, so one of its triangles is dropped and
        // the other stays.
        if (glm::dot(faceNormal, faceNormal) < 1e-12f) return;
        if (glm::dot(faceNormal, v[a].normal + v[b].normal + v[c].normal) < 0.0f) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // The corners must follow the outline, because the quad is split along the line from a to c.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // halfU and halfV reach from the centre to the middle of an edge, so each side is twice as
    // long. The face points along halfU x halfV, and exchanging the two turns it round.
    void flatQuad(glm::vec3 centre, glm::vec3 halfU, glm::vec3 halfV) {
        const glm::vec3 normal = glm::normalize(glm::cross(halfU, halfV));
        quad(vertex(centre - halfU - halfV, normal), vertex(centre + halfU - halfV, normal),
             vertex(centre + halfU + halfV, normal), vertex(centre - halfU + halfV, normal));
    }

    // Revolves a profile of (radius, height) points with their (radial, vertical) normals around the Y axis.
    struct ProfilePoint {
        float radius;
        float height;
        glm::vec2 normal;
    };
    // Each profile point becomes a ring of segments + 1 vertices, the last at the same place as
    // the first to close the seam. Indices count from first, so several lathes can share one mesh.
    void lathe(const std::vector<ProfilePoint>& profile, int segments) {
        const std::uint32_t first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (const ProfilePoint& point : profile)
            for (int s = 0; s <= segments; ++s) {
                const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
                const glm::vec3 radial(std::cos(angle), 0.0f, std::sin(angle));
                vertex(radial * point.radius + glm::vec3(0.0f, point.height, 0.0f),
                       glm::normalize(radial * point.normal.x + glm::vec3(0.0f, point.normal.y, 0.0f)));
            }
        const std::uint32_t ring = static_cast<std::uint32_t>(segments + 1);
        for (std::uint32_t p = 0; p + 1 < profile.size(); ++p)
            for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
                // Vertex s of ring p: with 20 segments a ring holds 21 vertices, so p = 1 and s =
                // 2 give first + 23. Adding ring moves to the same angle on the next profile
                // point.
                const std::uint32_t a = first + p * ring + s;
                quad(a, a + 1, a + ring + 1, a + ring);
            }
    }

    // Moves the mesh out, so it must be the last call on the builder.
    MeshData take() { return std::move(mesh_); }

private:
    MeshData mesh_;
};

constexpr int kSegments = 20;

// Points run from bottom to top in both halves, pole to equator for the lower and equator to pole
// for the upper, so the two can be joined into one profile.
std::vector<MeshBuilder::ProfilePoint> hemisphere(float centreHeight, float radius, bool upper) {
    std::vector<MeshBuilder::ProfilePoint> points;
    // A quarter turn in 5 steps is 18 degrees each, the same as 360 degrees over 20 segments, so
    // the facets are even both ways.
    constexpr int steps = kSegments / 4;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(upper ? i : steps - i) / steps;
        const float polar = t * glm::half_pi<float>(); // 0 at the equator
        const float up = upper ? 1.0f : -1.0f;
        const glm::vec2 normal(std::cos(polar), up * std::sin(polar));
        points.push_back({radius * normal.x, centreHeight + radius * normal.y, normal});
    }
    return points;
}

MeshData box() {
    MeshBuilder builder;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            glm::vec3 centre(0.0f);
            centre[axis] = side;
            glm::vec3 u(0.0f);
            glm::vec3 v(0.0f);
            // Taking the axes in a cycle makes u x v point along the positive axis: for axis 1, u
            // is z and v is x, which gives +y.
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            // On the negative side the normal has to point the other way to face outwards.
            if (side < 0.0f) std::swap(u, v);
            builder.flatQuad(centre, u, v);
        }
    return builder.take();
}

MeshData sphere() {
    MeshBuilder builder;
    auto profile = hemisphere(0.0f, 0.5f, false);
    auto top = hemisphere(0.0f, 0.5f, true);
    // Both halves contain the equator, so the second copy is skipped.
    profile.insert(profile.end(), top.begin() + 1, top.end());
    builder.lathe(profile, kSegments);
    return builder.take();
}

MeshData capsule() {
    MeshBuilder builder;
    auto profile = hemisphere(-0.5f, 0.5f, false);
    auto top = hemisphere(0.5f, 0.5f, true);
    // Both equators are kept here. They lie at -0.5 and 0.5, and the quads between them form the
    // straight wall of a capsule reaching from -1 to 1.
    profile.insert(profile.end(), top.begin(), top.end());
    builder.lathe(profile, kSegments);
    return builder.take();
}

MeshData cylinder() {
    MeshBuilder builder;
    // Wall and caps are separate lathes because their normals differ at the rim. Shared vertices
    // would shade the edge as if it were round.
    builder.lathe({{0.5f, -1.0f, {1.0f, 0.0f}}, {0.5f, 1.0f, {1.0f, 0.0f}}}, kSegments);
    builder.lathe({{0.0f, 1.0f, {0.0f, 1.0f}}, {0.5f, 1.0f, {0.0f, 1.0f}}}, kSegments);
    builder.lathe({{0.0f, -1.0f, {0.0f, -1.0f}}, {0.5f, -1.0f, {0.0f, -1.0f}}}, kSegments);
    return builder.take();
}

MeshData plane() {
    MeshBuilder builder;
    // z x x is +y, so this is a 10 by 10 sheet facing up.
    builder.flatQuad(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 5.0f), glm::vec3(5.0f, 0.0f, 0.0f));
    return builder.take();
}

MeshData quad() {
    MeshBuilder builder;
    // y x x is -z, so this unit square faces the negative Z side.
    builder.flatQuad(glm::vec3(0.0f), glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(0.5f, 0.0f, 0.0f));
    return builder.take();
}

} // namespace

MeshData buildBuiltinMesh(BuiltinMesh shape) {
    switch (shape) {
    case BuiltinMesh::Box: return box();
    case BuiltinMesh::Sphere: return sphere();
    case BuiltinMesh::Capsule: return capsule();
    case BuiltinMesh::Cylinder: return cylinder();
    case BuiltinMesh::Plane: return plane();
    case BuiltinMesh::Quad: return quad();
    }
    return box();
}

// Measured from the origin, so an off-centre mesh gets a larger radius than its own size needs.
// The box gives about 0.866, and an empty mesh gives 0.
float boundingRadius(const MeshData& mesh) {
    float radius = 0.0f;
    for (const auto& vertex : mesh.vertices) radius = std::max(radius, glm::length(vertex.position));
    return radius;
}

} // namespace engine::render
