#pragma once

#include "engine/physics/Collider.h"
#include "engine/reflect/FieldCodec.h"

#include <memory>
#include <utility>

namespace engine {

// The meshes a mesh collider can name in scene data; Custom is one handed over in code.
enum class BuiltInMesh { Box, Plane, Custom };

template <> struct EnumNames<BuiltInMesh> {
    static constexpr std::pair<BuiltInMesh, const char*> names[] = {{BuiltInMesh::Box, "Box"},
                                                                    {BuiltInMesh::Plane, "Plane"}};
};

// A static triangle mesh ("mesh": "Box" or "Plane" in data; any triangles from code). It never moves with
// a rigid body: on an object with one it stays a static collider that follows the transform.
class MeshCollider final : public Collider {
public:
    MeshCollider();

    BuiltInMesh mesh() const { return mesh_; }
    void setMesh(BuiltInMesh mesh);
    // False (and nothing changes) if an index is out of range or a triangle is incomplete.
    bool setTriangles(TriangleMesh triangles);
    const TriangleMesh& triangles() const { return *triangles_; }

    ColliderShape shape() const override;

private:
    BuiltInMesh mesh_ = BuiltInMesh::Box;
    std::shared_ptr<const TriangleMesh> triangles_;
};

} // namespace engine
