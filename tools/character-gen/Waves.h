#pragma once

#include <algorithm>
#include <cmath>

// The shapes gaits are made of, over a cycle's phase (0 to 1).
namespace waves {

constexpr float kTurn = 6.2831853f;

// -1 to 1, a sine shifted by `offset` of a cycle.
inline float swing(float phase, float offset = 0.0f) {
    return std::sin(kTurn * (phase + offset));
}

// 0 to 1 for the half cycle a foot is off the ground (centred where swing() crosses zero upwards), 0 the
// rest of the cycle: how far a knee folds.
inline float lift(float phase, float offset = 0.0f) {
    return std::max(0.0f, std::cos(kTurn * (phase + offset)));
}

// Twice a cycle: the bob of a body that rises over each foot.
inline float bob(float phase, float offset = 0.0f) {
    return std::cos(2.0f * kTurn * (phase + offset));
}

} // namespace waves
