/*
 * Collects the scene's solid, unmoving colliders as world-space input for a navigation bake.
 * collectStaticColliders passes the colliders of live objects through isGround, then stores
 * built-in boxes and primitive shapes as oriented boxes and other meshes as loose triangles. It
 * appends to the input without clearing it.
 */
#include "engine/nav/StaticColliderGeometry.h"

#include "engine/nav/NavDoorway.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine::nav {

namespace {

// The nearest body up the hierarchy decides: a kinematic one ends the search with false, even if a
// dynamic one sits above it.
bool movedByABody(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (const Rigidbody* body = at->gameObject().getComponent<Rigidbody>()) return !body->isKinematic();
    return false;
}

// Unlike the body search, this one climbs past a disabled doorway, so an enabled one higher up
// still counts.
bool partOfADoor(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (const NavDoorway* doorway = at->gameObject().getComponent<NavDoorway>();
            doorway && doorway->enabled())
            return true;
    return false;
}

bool isGround(const Collider& collider) {
    const GameObject& object = collider.gameObject();
    return collider.isActiveAndEnabled() && !collider.isTrigger() &&
           !dynamic_cast<const CharacterController*>(&collider) && !object.getComponent<NavMeshAgent>() &&
           !movedByABody(object) && !partOfADoor(object);
}

// The local half size of a shape's bounding box, before scale.
glm::vec3 localHalfExtents(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return 0.5f * shape.size;
    case ColliderShape::Kind::Sphere:
        return glm::vec3(shape.radius);
    case ColliderShape::Kind::Capsule: {
        glm::vec3 half(shape.radius);
        // The height includes the round ends, so half of it can't be less than the radius: radius
        // 0.5 gives 1 for height 2, but 0.5 for height 0.6.
        half[std::clamp(shape.axis, 0, 2)] = std::max(0.5f * shape.height, shape.radius);
        return half;
    }
    case ColliderShape::Kind::Mesh:
        break;
    }
    return glm::vec3(0.0f);
}

void addTriangles(const Collider& collider, const TriangleMesh& mesh, NavBakeInput& input) {
    // The indices are used below without a range check, so an invalid mesh must stop here.
    if (!mesh.isValid()) return;
    const Transform& transform = collider.transform();
    for (std::uint32_t index : mesh.indices)
        input.triangles.push_back(transform.transformPoint(collider.center() + mesh.vertices[index]));
}

void addBox(const Collider& collider, glm::vec3 localHalf, NavBakeInput& input) {
    const Transform& transform = collider.transform();
    NavBakeInput::Box box;
    box.center = transform.transformPoint(collider.center());
    // A box has no scale of its own, so the scale goes into its half size, without the sign of a
    // mirrored axis: 0.5 at scale -4 becomes 2.
    box.halfExtents = localHalf * glm::abs(transform.lossyScale());
    box.rotation = transform.rotation();
    box.source = collider.gameObject().path();
    input.boxes.push_back(std::move(box));
}

} // namespace

void collectStaticColliders(const Scene& scene, NavBakeInput& input) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->isDestroyed()) continue;
        for (const Collider* collider : object->getComponents<Collider>()) {
            if (!isGround(*collider)) continue;
            const ColliderShape shape = collider->shape();
            const auto* meshCollider = dynamic_cast<const MeshCollider*>(collider);
            // A built-in box must be caught before the mesh case, or it would be stored as a
            // hollow shell of triangles.
            if (meshCollider && meshCollider->mesh() == BuiltInMesh::Box)
                addBox(*collider, glm::vec3(0.5f), input);
            else if (shape.kind != ColliderShape::Kind::Mesh)
                addBox(*collider, localHalfExtents(shape), input);
            else if (shape.mesh)
                addTriangles(*collider, *shape.mesh, input);
        }
    }
}

} // namespace engine::nav
