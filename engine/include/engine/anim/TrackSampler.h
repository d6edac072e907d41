#pragma once

#include "engine/anim/AnimationClip.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

// Samples one track of a playing clip, with the same results as the track's own sample calls but less work
// per frame. What a rotation segment's slerp needs besides the fraction (the far key on the shorter arc, the
// arc's angle and its sine) is worked out once, so a sample costs two sines where it cost an arc cosine and
// three; and the segment of the last sample is tried first, since a playing clip mostly samples the same
// segment again or the next one.
class TrackSampler {
public:
    explicit TrackSampler(const AnimationTrack& track);

    // `track` is the one the sampler was made for.
    glm::vec3 sampleVector(const AnimationTrack& track, float time);
    glm::quat sampleRotation(const AnimationTrack& track, float time);
    bool sampleActive(const AnimationTrack& track, float time);

private:
    // glm::slerp from one key to the next, taken apart.
    struct Arc {
        glm::quat to;       // the next key, negated when that is the shorter way round
        float angle = 0.0f; // 0 where the keys are so close that slerp mixes them linearly
        float sinAngle = 0.0f;
    };
    struct Span {
        std::size_t index;
        float fraction;
    };

    Span locate(const std::vector<Keyframe>& keys, float time);

    std::vector<Arc> arcs_; // arcs_[i] runs from key i to key i + 1; empty for tracks other than rotations
    std::size_t last_ = 0;  // the key at or before the last sample
};

} // namespace engine
