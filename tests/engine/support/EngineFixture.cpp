/*
 * Builds the engine a test runs on and turns a span of time into whole frames for step().
 */
#include "support/EngineFixture.h"

#include "engine/store/Prefs.h"

#include <cmath>

namespace testing_support {

EngineFixture::EngineFixture() : engine_(std::make_unique<engine::Engine>()) {
    engine::ClassRegistry::instance().resetAllStatics();
    engine_->setPrefs(engine::Prefs::inMemory());
    engine_->scenes().createScene("Test");
}

EngineFixture::~EngineFixture() = default;

void EngineFixture::stepSeconds(float seconds, float dt) {
    // Rounded, not truncated, so 1 second at 1/60 stays 60 frames even if the division lands just
    // below.
    int frames = int(std::lround(seconds / dt));
    step(frames, dt);
}

} // namespace testing_support
