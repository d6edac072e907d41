#pragma once

#include "engine/physics/CollisionFlags.h"
#include "engine/physics/Collider.h"

namespace engine {

// An upright capsule moved only by move(): it slides along what it runs into, steps up ledges no higher
// than stepOffset and stands on slopes no steeper than slopeLimit. Gravity is the caller's: pass the
// fall in the motion. It is never a trigger; it sets off triggers as a rigid body would.
class CharacterController final : public Collider {
public:
    float height() const { return height_; }
    void setHeight(float height);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float stepOffset) { stepOffset_ = stepOffset; }
    float slopeLimit() const { return slopeLimit_; } // degrees
    void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }

    // Moves by `motion` (world units) as far as the scene lets it; the transform follows.
    CollisionFlags move(glm::vec3 motion);
    bool isGrounded() const { return hasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // The motion of the last move divided by the frame time.
    glm::vec3 velocity() const { return velocity_; }

    ColliderShape shape() const override;

private:
    float height_ = 2.0f;
    float radius_ = 0.5f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    glm::vec3 velocity_{0.0f};
};

} // namespace engine
