/*
 * A collider sized by one private radius, so outside changes go through setRadius().
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    ColliderShape shape() const override;

private:
    // A diameter of 1 until set.
    float radius_ = 0.5f;
};

} // namespace engine
