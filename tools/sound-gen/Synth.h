#pragma once

#include "Biquad.h"
#include "Random.h"

#include <functional>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265358979f;

using Buffer = std::vector<float>;

Buffer silence(float seconds);
std::size_t frameAt(float seconds);
float secondsAt(std::size_t frame);

// Adds `voice` into `out` from `startSeconds`, scaled by `gain`; what runs past the end is dropped.
void mixAt(Buffer& out, const Buffer& voice, float startSeconds, float gain = 1.0f);
// As mixAt, but what runs past the end wraps round to the start: music loops.
void mixLooped(Buffer& out, const Buffer& voice, float startSeconds, float gain = 1.0f);
// A sound made sample by sample: `sample(t)` for t in seconds from 0 to `seconds`.
Buffer render(float seconds, const std::function<float(float)>& sample);
// Runs a filter over the buffer in place.
void filter(Buffer& buffer, Biquad filter);
// Filters a loop twice round, so the filter's state at the end meets its start without a seam.
void filterLoop(Buffer& buffer, Biquad filter);
// Scales the buffer so its loudest sample is `peak`.
void normalize(Buffer& buffer, float peak);
// Fades the first and last `seconds` in and out (no click at the edges of a one-shot).
void fadeEdges(Buffer& buffer, float seconds);

// An attack-then-exponential-decay envelope at time t.
float hit(float t, float attack, float decay);
Buffer noise(Random& random, float seconds);
// A band of noise struck at once and decaying: the click, knock and crack of most effects.
Buffer burst(Random& random, float seconds, Biquad shape, float decay);
// A low sine falling from `fromHz` to `toHz`, decaying: thumps, kicks, heartbeats.
Buffer thump(float seconds, float fromHz, float toHz, float decay);
// A struck metal partial set: bells, keys, coins, glass.
Buffer ding(float seconds, const std::vector<float>& partialsHz, float decay);

} // namespace soundgen
