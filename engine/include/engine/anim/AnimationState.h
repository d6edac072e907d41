#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/TrackSampler.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace engine {

class Animation;

// The playback of one clip on an animation player: its time, speed, blend weight and whether it plays.
// A negative speed plays the clip backwards from its time; setting the time before play() makes the clip
// start there rather than at the start of its direction.
class AnimationState {
public:
    explicit AnimationState(AnimationClip clip);

    const std::string& name() const { return clip_.name; }
    const AnimationClip& clip() const { return clip_; }
    float length() const { return clip_.length; }
    WrapMode wrapMode() const { return clip_.wrap; }
    void setWrapMode(WrapMode wrap) { clip_.wrap = wrap; }

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float time() const { return time_; }
    void setTime(float seconds) {
        time_ = seconds;
        timeSet_ = true;
    }
    float normalizedTime() const { return clip_.length > 0.0f ? time_ / clip_.length : 0.0f; }
    float weight() const { return weight_; }
    void setWeight(float weight) { weight_ = weight; }
    // Playing: a stopped clip is disabled.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class Animation;

    struct Fade {
        float target = 1.0f;
        float rate = 0.0f; // weight per second; 0 while no fade runs
        bool stopAtZero = false;
    };

    // Where the time of a fresh start lies for the current direction.
    float startTime() const { return speed_ < 0.0f ? clip_.length : 0.0f; }
    // The time at which the pose is taken: wrapped into the clip for loops, held at the ends otherwise.
    float sampleTime() const;

    AnimationClip clip_;
    float time_ = 0.0f;
    mutable double turns_ = 0.0; // whole lengths in the time at the last sample of a loop
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    bool enabled_ = false;
    bool timeSet_ = false;
    Fade fade_;
    struct Target {
        explicit Target(const AnimationTrack& track) : sampler(track) {}
        Handle<Transform> transform;
        bool reportedMissing = false;
        TrackSampler sampler;
    };
    std::vector<Target> targets_; // one per track, its object found on first use
};

} // namespace engine
