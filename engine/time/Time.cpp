#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

int Time::takeFixedSteps(int maxSteps) {
    if (timeScale_ <= 0.0f) return 0;
    // Frame times are floats: sixty frames of 1/60 s must make exactly fifty 0.02 s steps.
    constexpr double kTolerance = 1e-6;
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    while (fixedAccumulator_ + kTolerance >= kFixedDeltaTime && steps < maxSteps) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    if (steps == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, 0.0);
    return steps;
}

} // namespace engine
