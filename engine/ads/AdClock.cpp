/*
 * Reads either the steady clock since construction or a counter that advance() alone moves.
 */
#include "ads/AdClock.h"

#include <cmath>

namespace engine::ads {

AdClock::AdClock(bool deterministic) : deterministic_(deterministic), start_(std::chrono::steady_clock::now()) {}

std::int64_t AdClock::nowMicros() const {
    if (deterministic_) return manualMicros_.load();
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
}

void AdClock::advance(double seconds) {
    // Each step is rounded by itself: 1/60 s adds 16667, so sixty steps add 1,000,020.
    if (deterministic_ && seconds > 0.0) manualMicros_ += toMicros(seconds);
}

std::int64_t AdClock::toMicros(double seconds) { return std::llround(seconds * 1e6); }

} // namespace engine::ads
