/*
 * Keeps a Bullet world in step with the scene's colliders and rigid bodies, and answers rays and
 * sweeps on it. A collider is either a standalone collision object or a child of its body's
 * compound shape; the body pointer in its state tells which. Setters only mark shapes as dirty,
 * and syncTransforms carries poses and new shapes into Bullet. A step syncs, applies pending
 * forces, simulates, writes poses back and then looks for trigger overlaps. Components, states and
 * Bullet objects refer to each other by raw pointers, so links must be cut before memory is freed.
 */
#include "physics/PhysicsWorld.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "physics/BulletMath.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

using bullet::toBt;
using bullet::toGlm;

// Collision filter groups. Static and kinematic objects never meet each other; triggers meet only queries
// (rays and sweeps skip them without a look; trigger overlaps are asked for each step).
constexpr int kStaticGroup = 1;
constexpr int kDynamicGroup = 2;
constexpr int kTriggerGroup = 4;
// No object is added to the world under this group; it belongs to the queries. Bullet wants both
// sides of a pair to accept each other, so an object whose mask lacks this bit is invisible to
// them.
constexpr int kQueryGroup = 8;
constexpr int kSolidGroups = kStaticGroup | kDynamicGroup;

// What a collision object's user pointer names.
constexpr int kColliderObject = 0;
// stateOf picks its cast by this index, so the user index and the user pointer must be set
// together: a ColliderState for 0, a RigidbodyState for 1.
constexpr int kBodyObject = 1;

const btVector3 kGravity(0.0f, -9.81f, 0.0f);
// Keeps a ray's end point finite when the caller passes an infinite distance.
constexpr float kMaxRayLength = 1e5f;

// The pose carries no scale; that is built into the shape instead.
btTransform colliderPose(const Collider& collider) {
    const Transform& t = collider.transform();
    return bullet::pose(t.transformPoint(collider.center()), t.rotation());
}

// A drag in the usual game-engine sense (velocity divided by 1 + drag * dt each step) as Bullet's
// damping, which multiplies by (1 - damping) ^ dt.
float damping(float drag) {
    if (drag <= 0.0f) return 0.0f;
    float dt = Time::kFixedDeltaTime;
    // Solves (1 - d) ^ dt = 1 / (1 + drag * dt) for d. Drag 1 with a step of 0.02 gives 1 - 1.02 ^
    // -50, about 0.63. The match is exact only for steps of the fixed length.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

// Bullet multiplies by these factors, so 0 holds an axis and 1 leaves it free.
btVector3 freeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {hasAll(c, x) ? 0.0f : 1.0f, hasAll(c, y) ? 0.0f : 1.0f, hasAll(c, z) ? 0.0f : 1.0f};
}

// Colliders turned away here stay standalone objects even on a GameObject with a body; writeBack
// moves them along after each step.
bool canJoinBody(const Collider& collider) {
    return !collider.isTrigger() && !dynamic_cast<const MeshCollider*>(&collider) &&
           !dynamic_cast<const CharacterController*>(&collider);
}

// The collider state a collision object stands for; for a body, that of its child `childIndex`.
const ColliderState* stateOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == kColliderObject) return static_cast<const ColliderState*>(object->getUserPointer());
    auto* body = static_cast<const RigidbodyState*>(object->getUserPointer());
    // A body without colliders has only its placeholder shape, which stands for no collider.
    if (body->children.empty()) return nullptr;
    // An index that names no child, such as -1, falls back to the first one.
    if (childIndex < 0 || std::size_t(childIndex) >= body->children.size()) childIndex = 0;
    return body->children[std::size_t(childIndex)];
}

bool startsInside(const ColliderState& state, glm::vec3 point) {
    const Transform& t = state.collider->transform();
    // The conjugate of a unit quaternion is its inverse, so this turns the point into the
    // collider's own frame. Scale is not undone, because the shape tested below is already scaled.
    glm::vec3 local = glm::conjugate(t.rotation()) * (point - t.transformPoint(state.collider->center()));
    return containsPoint(state.shape.scaled, local);
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(glm::vec3 origin, glm::vec3 end, int layerMask, bool collectAll)
        : origin(origin), end(end), layerMask(layerMask), collectAll(collectAll) {
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = kSolidGroups;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!RayResultCallback::needsCollision(proxy)) return false;
        // Children of a body all sit on the body's own GameObject, so the first one is enough to
        // read the layer and the active state.
        const ColliderState* any = stateOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), 0);
        if (!any) return false;
        const GameObject& owner = any->collider->gameObject();
        return owner.activeInHierarchy() && (layerMask >> owner.layer() & 1) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        // A body's compound shape reports the child it hit as the "triangle".
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        const ColliderState* state = stateOf(object, object->getUserIndex() == kBodyObject ? child : 0);
        // Returning the fraction unchanged leaves the ray at its present length, so a collider
        // around the origin doesn't hide what lies behind it.
        if (!state || startsInside(*state, origin)) return m_closestHitFraction;
        float fraction = result.m_hitFraction;
        if (!collectAll && fraction >= m_closestHitFraction) return m_closestHitFraction;

        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        Collider& collider = *state->collider;
        RaycastHit hit;
        hit.collider = &collider;
        hit.gameObject = &collider.gameObject();
        hit.transform = &collider.transform();
        hit.rigidbody = collider.attachedRigidbody();
        hit.point = origin + (end - origin) * fraction;
        hit.distance = glm::length(end - origin) * fraction;
        glm::vec3 n = toGlm(normal);
        if (glm::dot(n, n) > 0.0f) n = glm::normalize(n);
        if (glm::dot(n, end - origin) > 0.0f) n = -n; // a mesh triangle seen from behind
        hit.normal = n;

        if (collectAll) {
            hits.push_back(hit);
        } else {
            // Shortens the ray, so that Bullet can skip what lies farther off. When all hits are
            // wanted the fraction stays as it was and no object is recorded, so hasHit() says
            // nothing then and the list must be asked.
            m_closestHitFraction = fraction;
            m_collisionObject = object;
            closest = hit;
        }
        return m_closestHitFraction;
    }

    glm::vec3 origin, end;
    int layerMask;
    bool collectAll;
    RaycastHit closest;
    std::vector<RaycastHit> hits;
};

// The colliders overlapping one trigger (contacts of negative distance; bounding boxes are not enough).
// `wanted`, when set, passes over the other colliders before their contacts are computed: a trigger that
// stays put is told only about things that move, and the walls and floors it touches cost nothing.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* self, std::vector<Collider*>& found,
                     std::function<bool(const Collider&)> wanted)
        : self(self), found(found), wanted(std::move(wanted)) {
        // The list is the caller's and is reused from trigger to trigger, so what the last one
        // found has to go.
        found.clear();
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = kSolidGroups | kTriggerGroup;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        if (!wanted) return true;
        // Every part of a body moves with it; which part touches is known only from the contact.
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyObject) return true;
        const ColliderState* state = stateOf(object, 0);
        return state && wanted(*state->collider);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports points that are near but still apart, or just touching; only a
        // negative distance is an overlap.
        if (point.getDistance() >= 0.0f) return 0.0f;
        // Bullet may pass the pair in either order, and the child index has to come from the side
        // that is not the trigger.
        bool selfIsA = a->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? b->getCollisionObject() : a->getCollisionObject();
        int index = selfIsA ? indexB : indexA;
        const ColliderState* state = stateOf(other, other->getUserIndex() == kBodyObject ? index : 0);
        // One pair of shapes can give several contact points, but the collider is listed once.
        if (state && std::find(found.begin(), found.end(), state->collider) == found.end())
            found.push_back(state->collider);
        return 0.0f;
    }

    const btCollisionObject* self;
    std::vector<Collider*>& found;
    std::function<bool(const Collider&)> wanted;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const btCollisionObject* self, glm::vec3 direction) : self(self), direction(direction) {
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = kSolidGroups;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The swept shape's own object is still in the world, at or near the start of the sweep,
        // and would block it at once.
        return ConvexResultCallback::needsCollision(proxy) && proxy->m_clientObject != self;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? result.m_hitNormalLocal
                          : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        glm::vec3 normal = toGlm(n);
        if (glm::dot(normal, normal) <= 0.0f) return m_closestHitFraction;
        normal = glm::normalize(normal);
        // Sliding along a surface, or leaving it, is no hit.
        if (glm::dot(normal, direction) > -1e-3f) return m_closestHitFraction;
        // The normal is stored together with the fraction it belongs to, so the two describe the
        // same, nearest surface.
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            hitNormal = normal;
        }
        return m_closestHitFraction;
    }

    const btCollisionObject* self;
    glm::vec3 direction;
    glm::vec3 hitNormal{0.0f};
};

struct PenetrationCollector : btCollisionWorld::ContactResultCallback {
    explicit PenetrationCollector(const btCollisionObject* self) : self(self) {
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = kSolidGroups;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float depth = -point.getDistance();
        // Depth is positive inside a surface: a distance of -0.03 is a depth of 0.03. As deepest
        // starts at 0, points that are apart or only touching cause no push.
        if (depth <= deepest) return 0.0f;
        deepest = depth;
        // The normal points from B to A; push self away from the other side.
        glm::vec3 n = toGlm(point.m_normalWorldOnB);
        push = a->getCollisionObject() == self ? n : -n;
        return 0.0f;
    }

    const btCollisionObject* self;
    float deepest = 0.0f;
    glm::vec3 push{0.0f};
};

} // namespace

// The Bullet world keeps raw pointers to the four objects made before it, so they have to outlive
// it.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(kGravity);
}

PhysicsWorld::~PhysicsWorld() {
    // Components can outlive the world. Their pointers are cleared so that a collider destroyed
    // later finds no world to call into.
    for (auto& body : bodies_) {
        world_->removeRigidBody(body->body.get());
        body->rigidbody->world_ = nullptr;
        body->rigidbody->state_ = nullptr;
    }
    for (auto& state : colliders_) {
        if (state->object) world_->removeCollisionObject(state->object.get());
        state->collider->world_ = nullptr;
        state->collider->state_ = nullptr;
    }
}

// Null when the engine has no physics system, so callers must check the result.
PhysicsWorld* PhysicsWorld::of(const Engine& engine) {
    PhysicsSystem* system = engine.system<PhysicsSystem>();
    return system ? &system->world() : nullptr;
}

// ---- colliders

void PhysicsWorld::add(Collider& collider) {
    if (collider.state_) return;
    auto owned = std::make_unique<ColliderState>();
    ColliderState& state = *owned;
    state.collider = &collider;
    state.transform = &collider.transform();
    state.builtScale = collider.transform().lossyScale();
    state.shape = buildShape(collider.shape(), state.builtScale);
    // The vector owns states through pointers, so a state keeps its address while the vector
    // grows. The component, a body's child list and Bullet's user pointer all rely on that.
    colliders_.push_back(std::move(owned));
    collider.world_ = this;
    collider.state_ = &state;

    // Only a registered body on the same GameObject takes the collider in. If the body is
    // registered later, add(Rigidbody&) collects the standalone collider then.
    auto* rigidbody = collider.gameObject().getComponent<Rigidbody>();
    if (canJoinBody(collider) && rigidbody && rigidbody->state_) attach(state, *rigidbody->state_);
    else placeStandalone(state);
}

void PhysicsWorld::remove(Collider& collider) {
    if (!collider.state_) return;
    // The collider's pairs are taken before it is detached, and the exits are delivered once its
    // links to the world are gone.
    std::vector<TriggerTracker::Pair> ended = triggers_.take(collider);
    detach(collider);
    TriggerTracker::deliverExits(ended);
}

// Does what remove() does but drops the ended pairs without delivering exits, since the collider's
// destructor calls it.
void PhysicsWorld::forget(Collider& collider) {
    if (!collider.state_) return;
    triggers_.take(collider);
    detach(collider);
}

void PhysicsWorld::detach(Collider& collider) {
    ColliderState* state = collider.state_;
    if (RigidbodyState* body = state->body) {
        std::erase(body->children, state);
        // Must come before the state is erased: the old compound points at the child's shape,
        // which is freed with the state.
        rebuildCompound(*body);
    } else {
        removeStandalone(*state);
    }
    collider.world_ = nullptr;
    collider.state_ = nullptr;
    std::erase_if(colliders_, [&](const auto& s) { return s.get() == state; });
}

void PhysicsWorld::markShapeChanged(Collider& collider) {
    // Only sets a flag, so several changes between two syncs cost one rebuild.
    if (collider.state_) collider.state_->shapeDirty = true;
}

void PhysicsWorld::placeStandalone(ColliderState& state) {
    const Collider& collider = *state.collider;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(state.shape.shape.get());
    object->setUserPointer(&state);
    object->setUserIndex(kColliderObject);
    int flags = object->getCollisionFlags();
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A controller is moved from code, so it is kinematic and not allowed to fall asleep, yet it
    // shares the static group and meets only dynamic bodies and queries.
    if (dynamic_cast<const CharacterController*>(&collider)) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    object->setCollisionFlags(flags);
    object->setWorldTransform(colliderPose(collider));
    // Noting the pose just used keeps the next sync from treating the new object as moved.
    state.synced = collider.transform().localToWorld();
    state.syncedVersion = collider.transform().poseVersion();
    if (collider.isTrigger()) world_->addCollisionObject(object.get(), kTriggerGroup, kQueryGroup);
    else world_->addCollisionObject(object.get(), kStaticGroup, kDynamicGroup | kQueryGroup);
    state.object = std::move(object);
    // A sleeping body would not notice that something has appeared against it.
    wakeBodiesTouching(*state.object);
}

void PhysicsWorld::removeStandalone(ColliderState& state) {
    if (!state.object) return;
    // Has to run before the removal, while the object still has its bounding box in the
    // broadphase. Otherwise a sleeping body that rested on it would stay in the air.
    wakeBodiesTouching(*state.object);
    world_->removeCollisionObject(state.object.get());
    state.object.reset();
}

// ---- rigid bodies

void PhysicsWorld::add(Rigidbody& rigidbody) {
    if (rigidbody.state_) return;
    auto owned = std::make_unique<RigidbodyState>();
    RigidbodyState& body = *owned;
    body.rigidbody = &rigidbody;
    // Bullet needs a shape even for a body without colliders. This one meets nothing, because such
    // a body is added with an empty mask.
    body.placeholder = std::make_unique<btSphereShape>(0.05f);
    // The mass of 1 is provisional, as addBodyToWorld sets the real one. There is no motion state:
    // poses are written and read directly.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, body.placeholder.get());
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body);
    body.body->setUserIndex(kBodyObject);
    bodies_.push_back(std::move(owned));
    rigidbody.world_ = this;
    rigidbody.state_ = &body;

    // Colliders registered before the body stand alone in the world; their objects are removed
    // here, or they would collide beside the compound.
    for (Collider* collider : rigidbody.gameObject().getComponents<Collider>()) {
        ColliderState* state = collider->state_;
        if (!state || state->body || !canJoinBody(*collider)) continue;
        removeStandalone(*state);
        body.children.push_back(state);
        state->body = &body;
    }
    const Transform& t = rigidbody.transform();
    btTransform pose = bullet::pose(t.position(), t.rotation());
    body.body->setWorldTransform(pose);
    body.body->setInterpolationWorldTransform(pose);
    body.synced = t.localToWorld();
    body.syncedVersion = t.poseVersion();
    // Pose and scale have to be set before the rebuild, which sizes the children by this scale and
    // adds the body to the world at this pose.
    body.builtScale = t.lossyScale();
    rebuildCompound(body);
    // These include the velocities saved by remove(), so a body taken out and put back goes on
    // moving as before.
    body.body->setLinearVelocity(toBt(rigidbody.velocity_));
    body.body->setAngularVelocity(toBt(rigidbody.angularVelocity_));
    applySettings(rigidbody);
}

void PhysicsWorld::remove(Rigidbody& rigidbody) {
    RigidbodyState* body = rigidbody.state_;
    if (!body) return;
    rigidbody.velocity_ = toGlm(body->body->getLinearVelocity());
    rigidbody.angularVelocity_ = toGlm(body->body->getAngularVelocity());
    // The body leaves the world before its children get new shapes, because its compound still
    // points at the old ones.
    world_->removeRigidBody(body->body.get());
    std::vector<ColliderState*> children = std::move(body->children);
    body->children.clear();
    rigidbody.world_ = nullptr;
    rigidbody.state_ = nullptr;
    for (ColliderState* state : children) {
        // Cleared before the collider is placed alone, since syncTransforms decides by this
        // pointer who moves it.
        state->body = nullptr;
        state->builtScale = state->collider->transform().lossyScale();
        state->shape = buildShape(state->collider->shape(), state->builtScale);
        state->shapeDirty = false;
        placeStandalone(*state);
    }
    std::erase_if(bodies_, [&](const auto& b) { return b.get() == body; });
}

void PhysicsWorld::attach(ColliderState& state, RigidbodyState& body) {
    state.body = &body;
    body.children.push_back(&state);
    rebuildCompound(body);
}

// Makes the body's shape anew from its children. The body is out of the world meanwhile, so no
// contact refers to the old shapes; on the first call it isn't in the world yet.
void PhysicsWorld::rebuildCompound(RigidbodyState& body) {
    btRigidBody& rb = *body.body;
    if (rb.isInWorld()) world_->removeRigidBody(&rb);
    auto compound = std::make_unique<btCompoundShape>();
    for (ColliderState* child : body.children) {
        child->builtScale = body.builtScale;
        child->shape = buildShape(child->collider->shape(), body.builtScale);
        child->shapeDirty = false;
        // The compound itself is unscaled, so the offset is scaled by hand: a centre of (0, 1, 0)
        // at scale 2 sits 2 above the body's origin.
        btTransform local(btQuaternion::getIdentity(), toBt(child->collider->center() * body.builtScale));
        compound->addChildShape(local, child->shape.shape.get());
    }
    if (body.children.empty()) compound->addChildShape(btTransform::getIdentity(), body.placeholder.get());
    // The body must point at the new compound before the next line frees the old one.
    rb.setCollisionShape(compound.get());
    body.compound = std::move(compound);
    addBodyToWorld(body);
}

// Sets mass, flags and filters from the component, then adds the body. It expects the body to be
// out of the world with its compound in place, as the inertia is computed from that.
void PhysicsWorld::addBodyToWorld(RigidbodyState& body) {
    const Rigidbody& settings = *body.rigidbody;
    btRigidBody& rb = *body.body;
    int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (settings.isKinematic_) {
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet takes a mass of 0 as a body that forces can't move.
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setCollisionFlags(flags);
        // A dynamic body's mass is kept above 0, or Bullet would treat it as static.
        float mass = std::max(settings.mass_, 1e-4f);
        btVector3 inertia(0, 0, 0);
        body.compound->calculateLocalInertia(mass, inertia);
        rb.setMassProps(mass, inertia);
        // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, the state a body
        // has if it was kinematic before.
        rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
    // Without this flag addRigidBody would give a dynamic body the world's gravity, whatever its
    // own setting.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.updateInertiaTensor();
    bool solid = !body.children.empty();
    // A kinematic body counts as static here, so it pushes dynamic bodies but does not meet walls
    // or other kinematic ones.
    int group = settings.isKinematic_ ? kStaticGroup : kDynamicGroup;
    int mask = !solid ? 0 : settings.isKinematic_ ? kDynamicGroup | kQueryGroup : kSolidGroups | kQueryGroup;
    world_->addRigidBody(&rb, group, mask);
    // Comes after the mass is set, because Bullet stores gravity as a force worked out from the
    // mass.
    rb.setGravity(settings.useGravity_ && !settings.isKinematic_ ? kGravity : btVector3(0, 0, 0));
}

void PhysicsWorld::applySettings(Rigidbody& rigidbody) {
    RigidbodyState* body = rigidbody.state_;
    if (!body) return;
    btRigidBody& rb = *body->body;
    using C = RigidbodyConstraints;
    rb.setDamping(damping(rigidbody.drag_), damping(rigidbody.angularDrag_));
    rb.setLinearFactor(freeAxes(rigidbody.constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    rb.setAngularFactor(freeAxes(rigidbody.constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    rb.setGravity(rigidbody.useGravity_ && !rigidbody.isKinematic_ ? kGravity : btVector3(0, 0, 0));
    // A body that was frozen has fallen asleep: without this it would hang in the air once released.
    if (!rigidbody.isKinematic_) rb.activate(true);
}

// ---- pose sync

void PhysicsWorld::syncTransforms() {
    // Colliders that are part of a body are left out, as the body's own sync places them.
    for (auto& state : colliders_)
        if (!state->body) syncStandalone(*state);
    for (auto& body : bodies_) syncBody(*body);
}

void PhysicsWorld::syncStandalone(ColliderState& state) {
    // The version number is a cheap first test; the matrices are compared only when it differs. A
    // transform that was written but ended up where it was costs no update.
    if (!state.shapeDirty && state.transform->poseVersion() == state.syncedVersion) return;
    const glm::mat4& matrix = state.transform->localToWorld();
    state.syncedVersion = state.transform->poseVersion();
    if (!state.shapeDirty && matrix == state.synced) return;
    const Collider& collider = *state.collider;
    // Bodies are woken at the old place here and at the new place below: one may have lost its
    // support, the other may now be touched.
    wakeBodiesTouching(*state.object);
    glm::vec3 scale = collider.transform().lossyScale();
    if (state.shapeDirty || scale != state.builtScale) {
        // A new shape needs the object out of the world, so no contact keeps pointing at the old one.
        int group = state.object->getBroadphaseHandle()->m_collisionFilterGroup;
        int mask = state.object->getBroadphaseHandle()->m_collisionFilterMask;
        world_->removeCollisionObject(state.object.get());
        state.builtScale = scale;
        state.shape = buildShape(collider.shape(), scale);
        state.shapeDirty = false;
        state.object->setCollisionShape(state.shape.shape.get());
        state.object->setWorldTransform(colliderPose(collider));
        world_->addCollisionObject(state.object.get(), group, mask);
    } else {
        state.object->setWorldTransform(colliderPose(collider));
        // Bullet's search structure works with the stored bounds, so after a move without a
        // rebuild they have to be refreshed by hand.
        world_->updateSingleAabb(state.object.get());
    }
    state.synced = matrix;
    wakeBodiesTouching(*state.object);
}

void PhysicsWorld::syncBody(RigidbodyState& body) {
    const Transform& t = body.rigidbody->transform();
    // One changed child is enough to rebuild the whole compound, which also clears the dirty marks
    // of the others.
    bool reshape = std::any_of(body.children.begin(), body.children.end(), [](auto* c) { return c->shapeDirty; });
    if (!reshape && t.poseVersion() == body.syncedVersion) return;
    const glm::mat4& matrix = t.localToWorld();
    body.syncedVersion = t.poseVersion();
    bool moved = matrix != body.synced;
    // Scale is part of the child shapes and their offsets, so a scaled body needs a rebuild and
    // not just a new pose.
    if (moved && t.lossyScale() != body.builtScale) {
        body.builtScale = t.lossyScale();
        reshape = true;
    }
    btRigidBody& rb = *body.body;
    if (moved) {
        btTransform pose = bullet::pose(t.position(), t.rotation());
        rb.setWorldTransform(pose);
        // A kinematic body keeps its previous pose as the interpolation pose: Bullet derives from the
        // two the velocity with which it pushes dynamic bodies.
        if (!body.rigidbody->isKinematic_) {
            rb.setInterpolationWorldTransform(pose);
            rb.activate(true);
        }
        body.synced = matrix;
    }
    // A rebuild adds the body again with fresh bounds, so only a plain move needs them updated.
    // The pose was set above, so both paths use the new one.
    if (reshape) rebuildCompound(body);
    else if (moved) world_->updateSingleAabb(&rb);
}

void PhysicsWorld::wakeBodiesTouching(const btCollisionObject& object) {
    if (bodies_.empty() || !object.getBroadphaseHandle()) return;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    for (auto& body : bodies_) {
        btRigidBody& rb = *body->body;
        // Bodies already awake, kinematic ones and those out of the world need no waking. The last
        // case arises while a body is being taken apart.
        if (rb.isActive() || body->rigidbody->isKinematic_ || !rb.getBroadphaseHandle()) continue;
        const btBroadphaseProxy& other = *rb.getBroadphaseHandle();
        if (TestAabbAgainstAabb2(proxy.m_aabbMin, proxy.m_aabbMax, other.m_aabbMin, other.m_aabbMax))
            rb.activate(true);
    }
}

// ---- stepping

void PhysicsWorld::step(float dt) {
    // The order matters: poses set from code go in first, forces act on those, and results are
    // written back before the overlaps are looked for, so that triggers see where things ended up.
    syncTransforms();
    for (auto& body : bodies_) applyPending(*body);
    // With 0 substeps Bullet makes one step of exactly dt, with no time carried over and no
    // interpolated poses.
    world_->stepSimulation(dt, 0, dt);
    for (auto& body : bodies_) writeBack(*body);
    findTriggerOverlaps();
    triggers_.update(overlaps_);
}

void PhysicsWorld::applyPending(RigidbodyState& body) {
    Rigidbody& settings = *body.rigidbody;
    btRigidBody& rb = *body.body;
    // With y frozen, a velocity of (3, -2, 0) set from code becomes (3, 0, 0).
    if (settings.constraints_ != RigidbodyConstraints::None) {
        // Bullet's axis factors filter forces, not velocities set from code.
        rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor());
        rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
    }
    glm::vec3 zero(0.0f);
    bool pending = settings.pendingForce_ != zero || settings.pendingTorque_ != zero ||
                   settings.pendingVelocityChange_ != zero || settings.pendingAngularVelocityChange_ != zero;
    // Leaving early lets a resting body sleep; activating it each step would keep it awake.
    if (!pending) return;
    if (!settings.isKinematic_) {
        rb.activate(true);
        // A force works through the mass and the step: 10 on a mass of 2 for 0.02 adds 0.1 to the
        // velocity. The velocity changes below are added whole, whatever the mass.
        rb.applyCentralForce(toBt(settings.pendingForce_));
        rb.applyTorque(toBt(settings.pendingTorque_));
        rb.setLinearVelocity(rb.getLinearVelocity() + toBt(settings.pendingVelocityChange_) * rb.getLinearFactor());
        rb.setAngularVelocity(rb.getAngularVelocity() +
                              toBt(settings.pendingAngularVelocityChange_) * rb.getAngularFactor());
    }
    // Cleared for kinematic bodies too, so forces do not pile up and burst out when the body
    // becomes dynamic.
    settings.pendingForce_ = settings.pendingTorque_ = zero;
    settings.pendingVelocityChange_ = settings.pendingAngularVelocityChange_ = zero;
}

void PhysicsWorld::writeBack(RigidbodyState& body) {
    // A kinematic body follows its transform, not the other way round, and a sleeping one has not
    // moved.
    if (body.rigidbody->isKinematic_ || !body.body->isActive()) return;
    const btTransform& pose = body.body->getWorldTransform();
    Transform& t = body.rigidbody->transform();
    t.setPositionAndRotation(toGlm(pose.getOrigin()), glm::normalize(toGlm(pose.getRotation())));
    // Records the pose written just now; otherwise the next sync would take it for a move made
    // from code and wake the body.
    body.synced = t.localToWorld();
    body.syncedVersion = t.poseVersion();
    // Triggers and meshes riding on the body must be where it is now for this step's overlaps.
    for (const auto& component : t.gameObject().components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()))
            if (collider->state_ && !collider->state_->body) syncStandalone(*collider->state_);
}

// ---- triggers

bool PhysicsWorld::isMover(const Collider& collider) const {
    // A controller or part of a body moves by itself; any other collider counts as a mover if a
    // registered body or controller shares its GameObject.
    if (dynamic_cast<const CharacterController*>(&collider) || (collider.state_ && collider.state_->body)) return true;
    const GameObject& owner = collider.gameObject();
    auto* rigidbody = owner.getComponent<Rigidbody>();
    auto* controller = owner.getComponent<CharacterController>();
    return (rigidbody && rigidbody->state_) || (controller && controller->state_);
}

void PhysicsWorld::findTriggerOverlaps() {
    overlaps_.clear();
    for (auto& state : colliders_) {
        if (!state->collider->isTrigger() || !state->object) continue;
        std::function<bool(const Collider&)> onlyMovers;
        // A trigger that can move itself gets no filter, since it may run into things that stand
        // still.
        if (!isMover(*state->collider)) onlyMovers = [this](const Collider& other) { return isMover(other); };
        OverlapCollector collector(state->object.get(), overlapping_, std::move(onlyMovers));
        world_->contactTest(state->object.get(), collector);
        for (Collider* other : overlapping_) {
            TriggerTracker::Pair pair{state->collider, other};
            if (std::find(overlaps_.begin(), overlaps_.end(), pair) == overlaps_.end())
                overlaps_.push_back(pair);
        }
    }
}

void PhysicsWorld::forgetPairs(const Scene& scene) { triggers_.forget(scene); }

// ---- queries

bool PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                           RaycastHit* closest, std::vector<RaycastHit>* all) {
    float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(length > 1e-6f) || !(maxDistance > 0.0f)) return false;
    // Makes moves since the last step visible to the ray.
    syncTransforms();
    // The direction needn't have unit length: (0, 0, 4) with a distance of 10 ends 10 away, not
    // 40.
    glm::vec3 end = origin + direction / length * std::min(maxDistance, kMaxRayLength);
    RayCollector collector(origin, end, layerMask, all != nullptr);
    world_->rayTest(toBt(origin), toBt(end), collector);
    if (all) {
        // Bullet reports hits in the order of its search, not by distance.
        std::sort(collector.hits.begin(), collector.hits.end(),
                  [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        *all = std::move(collector.hits);
        return !all->empty();
    }
    if (!collector.hasHit()) return false;
    if (closest) *closest = collector.closest;
    return true;
}

SweepHit PhysicsWorld::sweep(const ColliderState& self, glm::vec3 from, glm::vec3 to, glm::quat rotation) {
    SweepHit result;
    glm::vec3 delta = to - from;
    // The limit is on the squared length, so moves shorter than 1e-6 count as no hit.
    if (glm::dot(delta, delta) < 1e-12f || !self.object) return result;
    // The cast is unchecked and Bullet can sweep only convex shapes, so the state must not belong
    // to a mesh collider.
    auto* shape = static_cast<const btConvexShape*>(self.shape.shape.get());
    SweepCollector collector(self.object.get(), glm::normalize(delta));
    world_->convexSweepTest(shape, bullet::pose(from, rotation), bullet::pose(to, rotation), collector);
    if (!collector.hasHit()) return result;
    result.hit = true;
    // A share of the way from start to end: 0.25 of a sweep 2 long means contact after 0.5.
    result.fraction = collector.m_closestHitFraction;
    result.normal = collector.hitNormal;
    return result;
}

glm::vec3 PhysicsWorld::depenetrate(const ColliderState& self, glm::vec3 center, glm::quat rotation) {
    if (!self.object) return center;
    btCollisionObject& object = *self.object;
    // The object is only borrowed for the tests. Its pose is put back at the end, and the caller
    // decides what to do with the centre returned.
    btTransform saved = object.getWorldTransform();
    // A push out of one surface can lead into another, as in a corner, so the test is repeated, up
    // to four times; some overlap may be left after that.
    for (int iteration = 0; iteration < 4; ++iteration) {
        object.setWorldTransform(bullet::pose(center, rotation));
        PenetrationCollector collector(&object);
        world_->contactTest(&object, collector);
        if (collector.deepest < 1e-4f) break;
        // The extra 0.001 leaves a small gap, so the next test does not find the same surface
        // again.
        center += collector.push * (collector.deepest + 1e-3f);
    }
    object.setWorldTransform(saved);
    return center;
}

} // namespace engine
