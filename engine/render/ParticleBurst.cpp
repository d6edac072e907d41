/*
 * Spawns a batch of particles at the object's position, then moves, fades and removes them step by
 * step. play adds the particles, and advance, which RenderModelSystem calls after each update,
 * ages them. Enabling only marks a play as pending, and the next advance settles it. Disabling
 * leaves the system and clears the particles.
 */
#include "engine/render/ParticleBurst.h"
#include "engine/world/Engine.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// A burst's particles are drawn one by one; far more than this is a data mistake, not an effect.
constexpr int kMaxCount = 10000;

const ClassTable<ParticleBurst> particleBurstTable("ParticleBurst", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.property("count", &ParticleBurst::count, &ParticleBurst::setCount);
    t.property("lifetime", &ParticleBurst::lifetime, &ParticleBurst::setLifetime);
    t.property("speed", &ParticleBurst::speed, &ParticleBurst::setSpeed);
    t.property("color", &ParticleBurst::color, &ParticleBurst::setColor);
    t.property("size", &ParticleBurst::size, &ParticleBurst::setSize);
    t.property("gravity", &ParticleBurst::gravity, &ParticleBurst::setGravity);
    t.property("playOnAwake", &ParticleBurst::playOnAwake, &ParticleBurst::setPlayOnAwake);
    t.method("Play", &ParticleBurst::play);
});

// Each burst gets its own sequence, so two bursts fired together do not look alike.
std::uint32_t nextSeed() {
    // Counting up before returning makes the first seed 1. The counter is shared by all bursts and
    // has no locking.
    static std::uint32_t bursts = 0;
    return ++bursts;
}

// Spreads directions evenly over a sphere: an even choice of z picks bands of equal area, and the
// angle turns within the band. With z = 0.6 the radius is 0.8, so the length is 1. The max keeps
// rounding from handing sqrt a negative number.
glm::vec3 randomDirection(std::minstd_rand& random) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> turn(0.0f, glm::two_pi<float>());
    const float z = unit(random);
    const float angle = turn(random);
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

} // namespace

ParticleBurst::ParticleBurst() : random_(nextSeed()) {}

void ParticleBurst::setCount(int count) {
    count_ = std::clamp(count, 0, kMaxCount);
}

void ParticleBurst::play() {
    // A direct call also cancels the pending play, so the burst does not fire twice.
    pendingPlay_ = false;
    std::uniform_real_distribution<float> speedShare(0.5f, 1.0f);
    const glm::vec3 origin = transform().position();
    // Particles still in flight are kept, so repeated plays add up beyond count_.
    particles_.reserve(particles_.size() + std::size_t(count_));
    for (int i = 0; i < count_; ++i)
        particles_.push_back(
            {origin, randomDirection(random_) * speed_ * speedShare(random_), color_, size_, 0.0f});
}

void ParticleBurst::advance(float deltaTime) {
    // Waiting until now means playOnAwake_ and the position are read as they stand after the
    // update. Returning at once leaves the new particles at age 0 for their first frame.
    if (pendingPlay_) {
        pendingPlay_ = false;
        if (playOnAwake_) play();
        return;
    }
    const glm::vec3 fall(0.0f, -kGravity * gravity_ * deltaTime, 0.0f);
    for (Particle& particle : particles_) {
        particle.ageSeconds += deltaTime;
        particle.velocity += fall;
        particle.position += particle.velocity * deltaTime;
        // Fades in a straight line: with a lifetime of 2 seconds, a particle aged 0.5 has 0.75 of
        // the alpha left. A lifetime of 0 avoids the division, and the particle is erased below.
        const float left = lifetime_ > 0.0f ? 1.0f - particle.ageSeconds / lifetime_ : 0.0f;
        particle.color.a = color_.a * std::max(left, 0.0f);
    }
    std::erase_if(particles_, [this](const Particle& particle) { return particle.ageSeconds >= lifetime_; });
}

void ParticleBurst::onEnabled() {
    system_ = world().system<RenderModelSystem>();
    if (system_) system_->add(*this);
    pendingPlay_ = true;
}

void ParticleBurst::onDisabled() {
    if (system_) system_->remove(*this);
    system_ = nullptr;
    pendingPlay_ = false;
    clear();
}

} // namespace engine
