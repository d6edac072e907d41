/*
 * Steps the engine over particle bursts and checks their whole life: the automatic start, flight,
 * fade, expiry, gravity, stopped time and deactivation. Bursts come either from a helper with
 * round settings, which make the expected numbers easy to work out, or from a template's JSON.
 * Settings changed before the first step still count, because the automatic burst waits for that
 * step.
 */
#include "engine/render/RenderModelSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/world/SceneManager.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleBurst;

class ParticleModelTest : public testing_support::EngineFixture {
protected:
    ParticleModelTest() { engine::render::install(*engine_); }

    ParticleBurst& burst(glm::vec3 at) {
        engine::GameObject& object = make("Burst");
        object.transform().setPosition(at);
        auto& burst = object.addComponent<ParticleBurst>();
        burst.setCount(40);
        burst.setLifetime(1.0f);
        burst.setSpeed(2.0f);
        burst.setGravity(0.0f);
        return burst;
    }
};

TEST_F(ParticleModelTest, BurstFiresOnItsOwnFliesOutFadesAndExpires) {
    const glm::vec3 origin(3, 1, -2);
    ParticleBurst& effect = burst(origin);
    effect.transform().setPosition(origin); // placed after it came alive, as a fresh instance is
    EXPECT_FALSE(effect.isAlive());
    step();
    ASSERT_EQ(effect.particles().size(), 40u) << "fires with the settings given in its first frame";
    for (const auto& particle : effect.particles())
        EXPECT_EQ(particle.position, origin);

    stepSeconds(0.5f);
    ASSERT_EQ(effect.particles().size(), 40u);
    for (const auto& particle : effect.particles()) {
        // At speed 2, half a second covers at most about 1 unit; the bounds leave room for slower
        // particles and for frame rounding.
        const float travelled = glm::distance(particle.position, origin);
        EXPECT_GT(travelled, 0.4f);
        EXPECT_LT(travelled, 1.1f);
        // Half of the 1 s lifetime is gone, so alpha has faded from 1 to about 0.5.
        EXPECT_NEAR(particle.color.a, 0.5f, 0.05f);
    }

    // This brings the total to 1.05 s, just past the lifetime. The spent burst stays registered
    // with the system.
    stepSeconds(0.55f);
    EXPECT_FALSE(effect.isAlive());
    EXPECT_EQ(engine_->system<engine::RenderModelSystem>()->particleBursts(),
              std::vector<ParticleBurst*>{&effect});
}

TEST_F(ParticleModelTest, TemplateBurstFiresWhereItIsCreatedWithItsDataSettings) {
    const engine::Prefab dust("Dust", "Dust.json", engine::Json::parse(R"({"name": "Dust", "components": [
        {"type": "ParticleBurst", "count": 12, "lifetime": 2, "color": [0.5, 0.5, 0.5, 1], "gravity": 0}]})"));
    engine::GameObject* created = engine_->scenes().instantiate(dust, {4, 0, 1}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(created, nullptr);
    step();
    const auto& particles = created->getComponent<ParticleBurst>()->particles();
    ASSERT_EQ(particles.size(), 12u);
    // Particles born in a step have neither moved nor faded when it ends, so exact comparison
    // works.
    EXPECT_EQ(particles.front().position, glm::vec3(4, 0, 1));
    EXPECT_EQ(particles.front().color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(ParticleModelTest, GravityPullsDownAndPausedTimeFreezes) {
    ParticleBurst& effect = burst({0, 5, 0});
    effect.setPlayOnAwake(false);
    effect.setSpeed(0.0f);
    effect.setGravity(1.0f);
    step();
    EXPECT_FALSE(effect.isAlive()) << "no automatic burst without playOnAwake";
    effect.play();

    engine_->time().setTimeScale(0.0f);
    // With speed 0 only gravity could move the particles, and it must not while time stands still.
    step(10);
    EXPECT_EQ(effect.particles().front().position, glm::vec3(0, 5, 0));
    engine_->time().setTimeScale(1.0f);
    stepSeconds(0.5f);
    // Free fall over 0.5 s is 0.5 * 9.81 * 0.25 = 1.23; the factor 0.9 allows for stepwise
    // integration, so y must end below about 3.9.
    EXPECT_LT(effect.particles().front().position.y, 5.0f - 0.5f * 9.81f * 0.25f * 0.9f);
}

TEST_F(ParticleModelTest, DeactivatedBurstDropsItsParticles) {
    ParticleBurst& effect = burst({0, 0, 0});
    step();
    ASSERT_TRUE(effect.isAlive());
    effect.gameObject().setActive(false);
    // Checked without a step: deactivating drops the particles at once.
    EXPECT_FALSE(effect.isAlive());
    step();
    effect.gameObject().setActive(true);
    step();
    EXPECT_EQ(effect.particles().size(), 40u) << "coming alive again fires again";
}

} // namespace
