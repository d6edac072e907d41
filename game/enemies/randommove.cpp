#include "enemies/randommove.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/ClassRegistry.h"

#include <cmath>

namespace game {
namespace {

// Uniform over the unit ball: a random direction, at a radius whose cube is uniform.
glm::vec3 insideUnitSphere() {
    const float z = engine::Random::range(-1.0f, 1.0f);
    const float angle = engine::Random::range(0.0f, 6.2831853f);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float radius = std::cbrt(engine::Random::value());
    return radius * glm::vec3(ring * std::cos(angle), z, ring * std::sin(angle));
}

} // namespace

engine::NavMeshAgent* randommove::Agent() {
    if (!m_Agent) m_Agent = gameObject().getComponent<engine::NavMeshAgent>();
    return m_Agent.get();
}

void randommove::FixedUpdate() {
    engine::NavMeshAgent* agent = Agent();
    if (agent && !agent->hasPath()) RandomBot();
}

// With no mesh within reach nothing is set, and the next step draws again.
void randommove::RandomBot() {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) return;
    const glm::vec3 around = transform().position() + insideUnitSphere() * kWanderRadius;
    engine::NavMeshHit hit;
    if (engine::NavMesh(world()).samplePosition(around, kWanderRadius, kWanderAreaMask, hit))
        agent->setDestination(hit.position);
}

static const engine::ClassTable<randommove> randommoveTable("randommove", [](auto& t) {
    t.field("m_Agent", &randommove::m_Agent);
    t.method("RandomBot", &randommove::RandomBot);
});

} // namespace game
