/*
 * Moves a capsule through the physics world by sweeps instead of forces. CharacterController::move
 * brings the world up to date, runs a CapsuleMotion from the capsule's centre and adds the
 * resulting offset to the transform. CapsuleMotion frees the capsule from overlaps, then goes up,
 * across and down, gathering the collision flags on the way. Velocity is derived from the distance
 * really covered, not from the motion asked for.
 */
#include "engine/physics/CharacterController.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/world/Engine.h"
#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The centre is listed here directly instead of through addColliderFields, so isTrigger is not
// among this class's properties.
static const ClassTable<CharacterController> characterControllerTable("CharacterController", [](auto& t) {
    t.property("center", &Collider::center, &Collider::setCenter);
    t.property("height", &CharacterController::height, &CharacterController::setHeight);
    t.property("radius", &CharacterController::radius, &CharacterController::setRadius);
    t.property("stepOffset", &CharacterController::stepOffset, &CharacterController::setStepOffset);
    t.property("slopeLimit", &CharacterController::slopeLimit, &CharacterController::setSlopeLimit);
});

namespace {

// The gap kept between the capsule and what it touches, so that the next sweep does not start in contact.
constexpr float kSkin = 0.01f;
// One wall takes one slide and a corner a second; the limit stops the capsule from bouncing
// between walls without end.
constexpr int kSlideIterations = 3;
constexpr float kMinMove = 1e-6f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// One move of the capsule, in world positions of its centre: up by the step offset, across with slides
// along what it hits, then down again by the step and the fall.
struct CapsuleMotion {
    PhysicsWorld& world;
    const ColliderState& self;
    glm::quat rotation;
    float minGroundUp; // the up component of the normal of the steepest walkable slope
    CollisionFlags flags = CollisionFlags::None;

    SweepHit advance(glm::vec3& position, glm::vec3 delta) {
        float length = glm::length(delta);
        if (length < kMinMove) return {};
        SweepHit hit = world.sweep(self, position, position + delta, rotation);
        if (!hit.hit) {
            position += delta;
            return hit;
        }
        // With a length of 1 and a hit at 0.5 the capsule moves 0.49. A hit closer than the skin
        // gives 0, as a negative distance would push it backwards.
        position += delta / length * std::max(0.0f, hit.fraction * length - kSkin);
        return hit;
    }

    void touched(glm::vec3 normal) {
        if (normal.y >= minGroundUp) flags = flags | CollisionFlags::Below;
        else if (normal.y < -0.7f) flags = flags | CollisionFlags::Above;
        else flags = flags | CollisionFlags::Sides;
    }

    glm::vec3 move(glm::vec3 position, glm::vec3 motion, float stepOffset) {
        position = world.depenetrate(self, position, rotation);
        float vertical = glm::dot(motion, kUp);
        glm::vec3 across = motion - kUp * vertical;
        bool walking = glm::length(across) > kMinMove;

        float start = position.y;
        // Stepping up is for walking only; a capsule that stands still or just falls is not lifted
        // by the step offset.
        float rise = (walking ? std::max(stepOffset, 0.0f) : 0.0f) + std::max(vertical, 0.0f);
        SweepHit ceiling = advance(position, kUp * rise);
        // A ceiling met only by the step's extra height is no collision the caller asked for, so
        // it sets no flag.
        if (ceiling.hit && vertical > 0.0f) flags = flags | CollisionFlags::Above;
        // Only the step's share of the climb is taken back later. With a jump of 0.5, a step of
        // 0.3 and a ceiling that stops the rise at 0.6, stepped is 0.1 and the jump keeps its 0.5.
        float stepped = std::max(0.0f, position.y - start - std::max(vertical, 0.0f));

        glm::vec3 remaining = across;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kMinMove; ++i) {
            glm::vec3 before = position;
            SweepHit hit = advance(position, remaining);
            if (!hit.hit) break;
            touched(hit.normal);
            glm::vec3 left = remaining - (position - before);
            // Slide along a wall horizontally; a slope or a ceiling edge turns the motion along its plane.
            glm::vec3 wall(hit.normal.x, 0.0f, hit.normal.z);
            glm::vec3 n = glm::length(wall) > 1e-3f ? glm::normalize(wall) : hit.normal;
            // Removes the part that runs into the wall: with (1, 0, 1) left and a wall normal of
            // (-1, 0, 0), (0, 0, 1) remains.
            remaining = left - n * glm::dot(left, n);
            remaining.y = 0.0f;
        }

        float drop = stepped + std::max(-vertical, 0.0f);
        SweepHit ground = advance(position, -kUp * drop);
        if (ground.hit) touched(ground.normal);
        return position;
    }
};

} // namespace

void CharacterController::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CharacterController::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

CollisionFlags CharacterController::move(glm::vec3 motion) {
    Transform& t = transform();
    PhysicsWorld* world = physicsWorld();
    const ColliderState* state = physicsState();
    glm::vec3 moved = motion;
    collisionFlags_ = CollisionFlags::None;
    if (world && state) {
        // Sweeps do not sync by themselves; without this they would meet colliders where they
        // stood at the last sync.
        world->syncTransforms();
        glm::vec3 start = t.transformPoint(center());
        CapsuleMotion capsule{*world, *state, t.rotation(), std::cos(glm::radians(std::clamp(slopeLimit_, 0.0f, 90.0f)))};
        // The offset includes the push out of any overlap, so even a zero motion can move the
        // object.
        moved = capsule.move(start, motion, stepOffset_) - start;
        collisionFlags_ = capsule.flags;
    }
    // Without a physics world or state the motion is applied in full, with no collisions.
    t.setPosition(t.position() + moved);
    float dt = Component::world().time().deltaTime();
    velocity_ = dt > 0.0f ? moved / dt : glm::vec3(0.0f);
    return collisionFlags_;
}

ColliderShape CharacterController::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = radius_;
    // A capsule can't be shorter than its two round ends: radius 0.5 makes a height of 0.6 count
    // as 1.
    shape.height = std::max(height_, 2.0f * radius_);
    shape.axis = 1;
    return shape;
}

} // namespace engine
