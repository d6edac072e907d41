#pragma once

#include "engine/reflect/FieldCodec.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What a clip does when its time runs past its length: once stops (holding the last pose), loop starts
// over, clamp keeps playing on the last pose until stopped.
enum class WrapMode { Once, Loop, Clamp };

template <> struct EnumNames<WrapMode> {
    static constexpr std::pair<WrapMode, const char*> names[] = {
        {WrapMode::Once, "once"}, {WrapMode::Loop, "loop"}, {WrapMode::Clamp, "clamp"}};
};

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Active };

template <> struct EnumNames<AnimatedProperty> {
    static constexpr std::pair<AnimatedProperty, const char*> names[] = {
        {AnimatedProperty::LocalPosition, "localPosition"},
        {AnimatedProperty::LocalRotation, "localRotation"},
        {AnimatedProperty::LocalScale, "localScale"},
        {AnimatedProperty::Active, "active"}};
};

// One key of a track. Rotation keys are written as Euler degrees and kept as the rotation they name; the
// active flag is 0 or 1 in value.x.
struct Keyframe {
    float time = 0.0f;
    glm::vec3 value{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Keys of one property of one object below the animated one. `path` is relative to the animated object:
// "" is the object itself, "Door/Hinge" a grandchild. Keys are kept sorted by time.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys;

    // Positions and scales are interpolated linearly, rotations along the shorter arc (keys more than
    // 180 degrees apart need a key between them), the active flag steps at each key.
    glm::vec3 sampleVector(float time) const;
    glm::quat sampleRotation(float time) const;
    bool sampleActive(float time) const;
};

// A named set of tracks with a length in seconds, as scene data and prefabs declare it:
//   {"name": "Open", "length": 1.0, "wrap": "once",
//    "tracks": [{"path": "Hinge", "property": "localRotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]}
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationTrack> tracks;

    AnimationTrack& addTrack(std::string path, AnimatedProperty property);
    // Appends a key, keeping the keys in time order. `value` is Euler degrees for rotations, 0 or 1 for
    // the active flag.
    static void addKey(AnimationTrack& track, float time, glm::vec3 value);
};

// A clip in data is the object above, or only its name (a field that lists clips to be found by name on
// an animation player).
template <> struct FieldCodec<AnimationClip> {
    static constexpr const char* kind = "animation clip";
    static bool read(AnimationClip& out, const Json& v, RefResolver& resolver, std::string& error);
    static Json write(const AnimationClip& clip);
};

} // namespace engine
