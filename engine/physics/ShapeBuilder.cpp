/*
 * Turns a collider description and a scale into a Bullet collision shape, and tests points against
 * such descriptions. Scale is first folded into a copy of the description, which is returned
 * beside the Bullet shape so that both agree on the dimensions. Meshes are the exception: their
 * scale goes into the vertices.
 */
#include "physics/ShapeBuilder.h"

#include "physics/BulletMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bullet rejects degenerate volumes; a zero size in data becomes a sliver instead.
constexpr float kMinExtent = 1e-4f;

ColliderShape applyScale(const ColliderShape& shape, glm::vec3 scale) {
    // Mirroring does not matter to these symmetric shapes, so only the size of the scale counts.
    glm::vec3 s = glm::abs(scale);
    ColliderShape out = shape;
    switch (shape.kind) {
    case ColliderShape::Kind::Box: out.size = glm::max(glm::abs(shape.size) * s, glm::vec3(kMinExtent)); break;
    case ColliderShape::Kind::Sphere: out.radius = std::max(std::abs(shape.radius) * std::max({s.x, s.y, s.z}), kMinExtent); break;
    case ColliderShape::Kind::Capsule: {
        int axis = std::clamp(shape.axis, 0, 2);
        // A capsule stays round, so the larger of the two cross-axis scales wins. Radius 0.5 and
        // height 2 along y, scaled by (1, 3, 2), give radius 1 and height 6.
        float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        out.axis = axis;
        out.radius = std::max(std::abs(shape.radius) * across, kMinExtent);
        // Height includes both caps, so it can't drop below the diameter; at that limit the
        // capsule is a sphere.
        out.height = std::max(std::abs(shape.height) * s[axis], 2.0f * out.radius);
        break;
    }
    case ColliderShape::Kind::Mesh: break;
    }
    return out;
}

std::unique_ptr<btCollisionShape> capsule(const ColliderShape& c) {
    // Bullet wants only the straight part between the caps: height 6 with radius 1 gives 4.
    float cylinder = c.height - 2.0f * c.radius;
    if (c.axis == 0) return std::make_unique<btCapsuleShapeX>(c.radius, cylinder);
    if (c.axis == 2) return std::make_unique<btCapsuleShapeZ>(c.radius, cylinder);
    return std::make_unique<btCapsuleShape>(c.radius, cylinder);
}

} // namespace

BuiltShape buildShape(const ColliderShape& shape, glm::vec3 scale) {
    BuiltShape built;
    built.scaled = applyScale(shape, scale);
    const ColliderShape& c = built.scaled;
    switch (c.kind) {
    case ColliderShape::Kind::Box: built.shape = std::make_unique<btBoxShape>(bullet::toBt(c.size * 0.5f)); break;
    case ColliderShape::Kind::Sphere: built.shape = std::make_unique<btSphereShape>(c.radius); break;
    case ColliderShape::Kind::Capsule: built.shape = capsule(c); break;
    case ColliderShape::Kind::Mesh: {
        // The Bullet mesh shape refers to this triangle data without owning it, so BuiltShape
        // carries both.
        built.triangles = std::make_unique<btTriangleMesh>();
        if (c.mesh) {
            const auto& v = c.mesh->vertices;
            const auto& i = c.mesh->indices;
            // Leftover indices that don't fill a triangle are dropped: 7 indices give two
            // triangles.
            for (std::size_t t = 0; t + 2 < i.size(); t += 3)
                built.triangles->addTriangle(bullet::toBt(v[i[t]] * scale), bullet::toBt(v[i[t + 1]] * scale),
                                             bullet::toBt(v[i[t + 2]] * scale), true);
        }
        if (built.triangles->getNumTriangles() > 0)
            built.shape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
        else
            built.shape = std::make_unique<btEmptyShape>();
        break;
    }
    }
    return built;
}

// Expects the scaled description, whose axis is already clamped, and a point relative to the
// shape's centre in its own axes. Points on the surface count as inside; a mesh contains none.
bool containsPoint(const ColliderShape& c, glm::vec3 p) {
    switch (c.kind) {
    case ColliderShape::Kind::Box: return glm::all(glm::lessThanEqual(glm::abs(p), c.size * 0.5f));
    case ColliderShape::Kind::Sphere: return glm::dot(p, p) <= c.radius * c.radius;
    case ColliderShape::Kind::Capsule: {
        float halfSegment = c.height * 0.5f - c.radius;
        glm::vec3 q = p;
        // Takes the straight part out of the distance, leaving a sphere test. With height 6 and
        // radius 1 the half segment is 2, so a point 2.5 along the axis keeps 0.5.
        q[c.axis] = std::max(std::abs(p[c.axis]) - halfSegment, 0.0f);
        return glm::dot(q, q) <= c.radius * c.radius;
    }
    case ColliderShape::Kind::Mesh: return false;
    }
    return false;
}

} // namespace engine
