/*
 * A box collision volume, sized in local space before the object's scale.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size);

    ColliderShape shape() const override;

private:
    // Full extents: 1 reaches 0.5 either side of the centre.
    glm::vec3 size_{1.0f};
};

} // namespace engine
