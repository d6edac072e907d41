/*
 * Evaluates an animation track at a given time. locate() turns the time into a key index and a
 * fraction, and the sample functions blend that key with the next. For rotation tracks the
 * constructor prepares one arc per pair of keys, so sampling needs no acos. The arcs are matched
 * to keys by index alone, so a sampler must be used with the track it was built from, with its
 * keys unchanged.
 */
#include "engine/anim/TrackSampler.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

TrackSampler::TrackSampler(const AnimationTrack& track) {
    if (track.property != AnimatedProperty::LocalRotation || track.keys.size() < 2) return;
    arcs_.reserve(track.keys.size() - 1);
    for (std::size_t i = 0; i + 1 < track.keys.size(); ++i) {
        const glm::quat& from = track.keys[i].rotation;
        Arc arc{track.keys[i + 1].rotation};
        float cosAngle = glm::dot(from, arc.to);
        if (cosAngle < 0.0f) {
            // A quaternion and its negative are the same rotation; flipping the end makes the
            // blend take the shorter way round.
            arc.to = -arc.to;
            cosAngle = -cosAngle;
        }
        // Nearly equal keys are left out, since their sine is too close to zero to divide by;
        // sampleRotation() blends them linearly.
        if (!(cosAngle > 1.0f - glm::epsilon<float>())) {
            arc.angle = std::acos(cosAngle);
            arc.sinAngle = std::sin(arc.angle);
        }
        arcs_.push_back(arc);
    }
}

// The same key and fraction as a binary search over the keys (the first key after `time`, less one).
TrackSampler::Span TrackSampler::locate(const std::vector<Keyframe>& keys, float time) {
    const std::size_t count = keys.size();
    std::size_t index = last_;
    // Playback mostly moves forward, so the last segment and the one after it are tried before
    // searching.
    if (!(index + 1 < count && keys[index].time <= time && time < keys[index + 1].time)) {
        if (index + 2 < count && keys[index + 1].time <= time && time < keys[index + 2].time) {
            ++index;
        } else {
            auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                         [](float t, const Keyframe& key) { return t < key.time; });
            if (next == keys.begin()) return {0, 0.0f};
            // Times outside the keys hold the end key. Fraction 0 tells callers not to read the
            // key after it.
            if (next == keys.end()) return {count - 1, 0.0f};
            // With keys at 0, 1 and 3 and time 2, the search finds key 2, so the index is 1 and
            // the fraction 0.5.
            index = std::size_t(next - keys.begin()) - 1;
        }
    }
    last_ = index;
    const float span = keys[index + 1].time - keys[index].time;
    return {index, span > 0.0f ? (time - keys[index].time) / span : 0.0f};
}

glm::vec3 TrackSampler::sampleVector(const AnimationTrack& track, float time) {
    if (track.keys.empty()) return glm::vec3(0.0f);
    const Span at = locate(track.keys, time);
    if (at.fraction == 0.0f) return track.keys[at.index].value;
    return glm::mix(track.keys[at.index].value, track.keys[at.index + 1].value, at.fraction);
}

glm::quat TrackSampler::sampleRotation(const AnimationTrack& track, float time) {
    if (track.keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Span at = locate(track.keys, time);
    const glm::quat& from = track.keys[at.index].rotation;
    // Must come before arcs_ is read: the last key, or a lone one, has no arc.
    if (at.fraction == 0.0f) return from;
    const Arc& arc = arcs_[at.index];
    const float a = at.fraction;
    if (arc.angle == 0.0f)
        return glm::quat(glm::mix(from.w, arc.to.w, a), glm::mix(from.x, arc.to.x, a),
                         glm::mix(from.y, arc.to.y, a), glm::mix(from.z, arc.to.z, a));
    return (std::sin((1.0f - a) * arc.angle) * from + std::sin(a * arc.angle) * arc.to) / arc.sinAngle;
}

// Holds each key's state until the next key, without blending; an empty track reads as inactive.
bool TrackSampler::sampleActive(const AnimationTrack& track, float time) {
    return !track.keys.empty() && track.keys[locate(track.keys, time).index].value.x != 0.0f;
}

} // namespace engine
