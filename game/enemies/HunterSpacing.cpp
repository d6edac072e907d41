/*
 * Every LateUpdate, a hunter adds up the pushes that pushFrom gives against the other
 * HunterSpacing components and then moves once by the sum.
 */
#include "enemies/HunterSpacing.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/world/SceneManager.h"

#include <glm/glm.hpp>

namespace game {

glm::vec3 HunterSpacing::pushFrom(glm::vec3 other, float otherRadius) const {
    glm::vec3 apart = transform().position() - other;
    apart.y = 0.0f;
    const float reach = radius + otherRadius;
    const float distance = glm::length(apart);
    if (distance >= reach) return glm::vec3(0.0f);
    // Centres on nearly one spot give no usable direction, and dividing by zero would yield NaN,
    // so +X stands in.
    const glm::vec3 away = distance > 1e-5f ? apart / distance : glm::vec3(1.0f, 0.0f, 0.0f);
    // With radii of 0.5 and centres 0.6 apart, the overlap is 0.4 and this hunter's step is 0.2.
    return away * (0.5f * (reach - distance));
}

void HunterSpacing::LateUpdate() {
    glm::vec3 push(0.0f);
    scenes().forEachOf<HunterSpacing>([&](const HunterSpacing& other) {
        // Measured against itself, a hunter would overlap fully and drift every frame.
        if (&other == this) return;
        glm::vec3 step = pushFrom(other.transform().position(), other.radius);
        if (step == glm::vec3(0.0f)) return;
        // Of two on one spot, the later one parts the other way.
        if (other.sceneOrder() < sceneOrder() && transform().position() == other.transform().position())
            step = -step;
        push += step;
    });
    if (push != glm::vec3(0.0f)) transform().setPosition(transform().position() + push);
}

static const engine::ClassTable<HunterSpacing> hunterSpacingTable("HunterSpacing", [](auto& t) {
    t.field("radius", &HunterSpacing::radius);
});

} // namespace game
