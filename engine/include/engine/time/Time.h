#pragma once

#include <cstdint>

namespace engine {

// Game time of one engine. Frame time is the real (or, headless, the fixed) frame time multiplied by the
// time scale; scheduled calls and routine waits count game time, so they stand still at scale 0.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    static constexpr float fixedDeltaTime() { return kFixedDeltaTime; }
    double time() const { return time_; } // game time at the start of this frame
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; } // negative is taken as 0
    std::int64_t frameCount() const { return frameCount_; }
    // True while FixedUpdate and the physics step run.
    bool inFixedStep() const { return inFixedStep_; }

    // Starts a frame of `unscaledSeconds` of real time.
    void beginFrame(float unscaledSeconds) {
        unscaledDeltaTime_ = unscaledSeconds;
        deltaTime_ = unscaledSeconds * timeScale_;
        unscaledTime_ += unscaledSeconds;
        time_ += deltaTime_;
        ++frameCount_;
    }
    // How many fixed steps this frame's game time asks for, at most `maxSteps`; a slow frame beyond that
    // drops its backlog rather than spiralling.
    int takeFixedSteps(int maxSteps);
    void setInFixedStep(bool inStep) { inFixedStep_ = inStep; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
    double fixedAccumulator_ = 0.0;
    bool inFixedStep_ = false;
};

} // namespace engine
