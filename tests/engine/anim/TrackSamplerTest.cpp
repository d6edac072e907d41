/*
 * Samples a TrackSampler and the AnimationTrack it was built from at the same times and demands
 * equal results. The helpers build tracks with awkward keys and a long run of times. One sampler
 * is kept through the whole run, so whatever it carries from one call to the next is tried against
 * forward, backward and jumping times. The track is the reference here: apart from the track
 * without keys, no expected value is written out.
 */
#include "engine/anim/TrackSampler.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationTrack;
using engine::TrackSampler;

// Keys that exercise each way a segment is sampled: a swing, a turn whose far key lies the long way round
// (so slerp flips it), a segment between keys too close for slerp's trigonometry, two keys at the same time,
// and a wide turn.
AnimationTrack rotationTrack() {
    AnimationClip clip;
    AnimationTrack& track = clip.addTrack("Hips", AnimatedProperty::LocalRotation);
    AnimationClip::addKey(track, 0.0f, {25, 0, 0});
    AnimationClip::addKey(track, 0.45f, {-25, 0, 0});
    AnimationClip::addKey(track, 0.9f, {0, 350, 0});
    AnimationClip::addKey(track, 1.2f, {0, 350.001f, 0});
    AnimationClip::addKey(track, 1.5f, {0, 90, 0});
    AnimationClip::addKey(track, 1.5f, {0, 120, 10});
    AnimationClip::addKey(track, 2.0f, {170, 0, 40});
    // The reference points into the local clip, so returning by value copies the track out before
    // the clip goes away.
    return track;
}

AnimationTrack vectorTrack(AnimatedProperty property) {
    AnimationClip clip;
    AnimationTrack& track = clip.addTrack("Hips", property);
    AnimationClip::addKey(track, 0.0f, {0, 1, 0});
    AnimationClip::addKey(track, 0.5f, {1, 1, 0});
    // The second key at 0.5 makes the value jump from {1, 1, 0} to {0, 0, 0} with no time in
    // between, so the sampler must pick the same side of the jump as the track.
    AnimationClip::addKey(track, 0.5f, {0, 0, 0});
    AnimationClip::addKey(track, 1.0f, {1, 0, 2});
    return track;
}

// Times as a player takes them: forward in frames, backward, jumping about, and outside the keys.
std::vector<float> sampleTimes() {
    std::vector<float> times;
    // Both runs start and end beyond the last key at 2.0 or before the first at 0, so clamping at
    // the ends is reached in each direction.
    for (float t = -0.1f; t < 2.2f; t += 1.0f / 60.0f)
        times.push_back(t);
    for (float t = 2.2f; t > -0.1f; t -= 1.0f / 30.0f)
        times.push_back(t);
    // 1.49999 and 1.5 lie just before and exactly on the doubled rotation key, 0.5 is the doubled
    // vector key, and 5.0 and -3.0 lie far outside.
    for (float t : {1.7f, 0.2f, 1.5f, 0.45f, 0.0f, 2.0f, 0.9f, 1.49999f, 1.2f, 0.5f, 1.0f, 5.0f, -3.0f, 0.3f})
        times.push_back(t);
    return times;
}

TEST(TrackSamplerTest, RotationsAreTheTracksOwnToTheBit) {
    const AnimationTrack track = rotationTrack();
    TrackSampler sampler(track);
    for (float time : sampleTimes()) {
        const glm::quat expected = track.sampleRotation(time);
        const glm::quat sampled = sampler.sampleRotation(track, time);
        SCOPED_TRACE(time);
        // EXPECT_EQ allows no tolerance, so a sampler that reaches the same rotation by a
        // differently rounded formula fails.
        EXPECT_EQ(sampled.w, expected.w);
        EXPECT_EQ(sampled.x, expected.x);
        EXPECT_EQ(sampled.y, expected.y);
        EXPECT_EQ(sampled.z, expected.z);
    }
}

TEST(TrackSamplerTest, VectorsAndFlagsAreTheTracksOwn) {
    const AnimationTrack positions = vectorTrack(AnimatedProperty::LocalPosition);
    const AnimationTrack flags = vectorTrack(AnimatedProperty::Active);
    TrackSampler positionSampler(positions);
    TrackSampler flagSampler(flags);
    for (float time : sampleTimes()) {
        SCOPED_TRACE(time);
        const glm::vec3 expected = positions.sampleVector(time);
        const glm::vec3 sampled = positionSampler.sampleVector(positions, time);
        EXPECT_EQ(sampled.x, expected.x);
        EXPECT_EQ(sampled.y, expected.y);
        EXPECT_EQ(sampled.z, expected.z);
        EXPECT_EQ(flagSampler.sampleActive(flags, time), flags.sampleActive(time));
    }
}

TEST(TrackSamplerTest, TracksWithoutKeysOrWithOneKeySampleAsTheTrackDoes) {
    AnimationClip clip;
    AnimationTrack& empty = clip.addTrack("", AnimatedProperty::LocalRotation);
    TrackSampler emptySampler(empty);
    // The glm constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(emptySampler.sampleRotation(empty, 0.5f), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(emptySampler.sampleVector(empty, 0.5f), glm::vec3(0.0f));
    EXPECT_FALSE(emptySampler.sampleActive(empty, 0.5f));

    AnimationClip other;
    AnimationTrack& single = other.addTrack("", AnimatedProperty::LocalRotation);
    AnimationClip::addKey(single, 0.3f, {0, 45, 0});
    TrackSampler singleSampler(single);
    for (float time : {0.0f, 0.3f, 1.0f})
        EXPECT_EQ(singleSampler.sampleRotation(single, time), single.sampleRotation(time));
}

} // namespace
