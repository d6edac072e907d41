/*
 * Holds a collider's triangles, either a built-in mesh or the caller's own. A change allocates a
 * new mesh instead of editing the old one, so shapes handed out earlier keep theirs intact.
 */
#include "engine/physics/MeshCollider.h"

#include "physics/ColliderFields.h"

namespace engine {

static const ClassTable<MeshCollider> meshColliderTable("MeshCollider", [](auto& t) {
    addColliderFields(t);
    t.property("mesh", &MeshCollider::mesh, &MeshCollider::setMesh);
});

MeshCollider::MeshCollider() : triangles_(std::make_shared<const TriangleMesh>(TriangleMesh::box())) {}

void MeshCollider::setMesh(BuiltInMesh mesh) {
    // Custom has no built-in triangles to load; it is set only by setTriangles.
    if (mesh == BuiltInMesh::Custom) return;
    mesh_ = mesh;
    triangles_ = std::make_shared<const TriangleMesh>(mesh == BuiltInMesh::Box ? TriangleMesh::box() : TriangleMesh::plane());
    shapeChanged();
}

bool MeshCollider::setTriangles(TriangleMesh triangles) {
    // An invalid mesh is refused before the current one is touched.
    if (!triangles.isValid()) return false;
    mesh_ = BuiltInMesh::Custom;
    triangles_ = std::make_shared<const TriangleMesh>(std::move(triangles));
    shapeChanged();
    return true;
}

ColliderShape MeshCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.mesh = triangles_;
    return shape;
}

} // namespace engine
