#pragma once

#include <cstdint>

namespace engine {

// Game time of the running engine. Frame time is the real (or, headless, the fixed) frame time multiplied
// by the time scale; scheduled calls and routine waits count game time, so they stand still at scale 0.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static double time();          // game time at the start of this frame
    static double unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale); // negative values are taken as 0
    static std::int64_t frameCount();
    // True while FixedUpdate and the physics step run.
    static bool inFixedStep();
};

// The numbers behind Time, one set per engine.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    double fixedAccumulator = 0.0;
    bool inFixedStep = false;
};

} // namespace engine
