#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

namespace engine {

class RenderModelSystem;

// One particle of a burst, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f}; // fades to clear over the particle's life
    float size = 0.1f;     // metres across
    float ageSeconds = 0.0f;
};

// A one-off spray of particles from its object's position: `count` particles fly out in random directions
// at up to `speed` metres per second, fall by `gravity` (a multiple of 9.81 m/s², downwards), fade out and
// are gone after `lifetime` seconds of game time. Meant for templates: with playOnAwake (the default) a
// burst fires by itself once its object comes alive, at the first simulation step after that, so the
// settings and the position given to a fresh instance in the same frame are the ones it fires with. The
// simulation runs in the render model after Update.
class ParticleBurst final : public Component {
public:
    static constexpr float kGravity = 9.81f;

    ParticleBurst();

    int count() const { return count_; }
    void setCount(int count);
    float lifetime() const { return lifetime_; }
    void setLifetime(float seconds) { lifetime_ = seconds; }
    float speed() const { return speed_; }
    void setSpeed(float metresPerSecond) { speed_ = metresPerSecond; }
    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 color) { color_ = color; }
    float size() const { return size_; }
    void setSize(float metres) { size_ = metres; }
    float gravity() const { return gravity_; }
    void setGravity(float multiple) { gravity_ = multiple; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Emits `count` particles now, on top of any still alive (and in place of a pending automatic burst).
    void play();
    void clear() { particles_.clear(); }
    bool isAlive() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Fires a pending automatic burst, or ages, moves and fades the particles and drops those past their
    // lifetime.
    void advance(float deltaTime);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    int count_ = 30;
    float lifetime_ = 1.5f;
    float speed_ = 3.0f;
    glm::vec4 color_{1.0f};
    float size_ = 0.1f;
    float gravity_ = 1.0f;
    bool playOnAwake_ = true;
    bool pendingPlay_ = false; // came alive and has not had a simulation step yet
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    RenderModelSystem* system_ = nullptr;
};

} // namespace engine
