/*
 * Holds the keyed tracks of an animation clip, samples them at a given time, and reads and writes
 * clips as JSON. The reader adds keys through addKey(), which keeps each track sorted by time; the
 * binary search in locate() and the default clip length both depend on that order. Sampling
 * between two keys blends vectors and rotations but steps flags, and outside the keyed range the
 * nearest key holds.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Numbers.h"

#include <algorithm>

namespace engine {

namespace {

// A day: far beyond any clip, and small enough that float times still step by well under a frame.
constexpr float kLongestClipSeconds = 86400.0f;

// The same Euler convention as the transform's (Z, then X, then Y), so a key reads as the inspector value.
glm::quat rotationFromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// The key at or before `time` and the fraction of the way to the next one.
struct KeySpan {
    std::size_t index;
    float fraction;
};

// Needs sorted, non-empty keys; the samplers check for empty first. With keys at 0, 1 and 3, time
// 2 gives index 1 and fraction 0.5. When two keys share a time, the search passes both, so the
// later one counts from that moment on.
KeySpan locate(const std::vector<Keyframe>& keys, float time) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys.begin()) return {0, 0.0f};
    // The zero fraction keeps the samplers from reading keys[index + 1], which does not exist
    // here.
    if (next == keys.end()) return {keys.size() - 1, 0.0f};
    auto index = std::size_t(next - keys.begin()) - 1;
    float span = next->time - keys[index].time;
    return {index, span > 0.0f ? (time - keys[index].time) / span : 0.0f};
}

// A flag is kept in x as 1 or 0, so that all properties share one key type. Any number but zero
// counts as true.
bool readKeyValue(AnimatedProperty property, const Json& v, glm::vec3& out, std::string& error) {
    if (property != AnimatedProperty::Active) return VectorCodec<3>::read(out, v, error);
    if (v.is_boolean())
        out.x = v.get<bool>() ? 1.0f : 0.0f;
    else if (v.is_number())
        out.x = v.get<double>() != 0.0 ? 1.0f : 0.0f;
    else {
        error = "expected true or false";
        return false;
    }
    return true;
}

bool readTrack(AnimationTrack& track, const Json& v, RefResolver& resolver, std::string& error) {
    if (!v.is_object()) {
        error = "expected an object with \"path\", \"property\" and \"keys\"";
        return false;
    }
    if (v.contains("path") && !FieldCodec<std::string>::read(track.path, v["path"], resolver, error)) {
        error = "\"path\": " + error;
        return false;
    }
    // The property has to be known before the keys are read, because it decides what form their
    // values take.
    if (!v.contains("property") ||
        !FieldCodec<AnimatedProperty>::read(track.property, v["property"], resolver, error)) {
        error = "\"property\": " + (v.contains("property") ? error : std::string("missing"));
        return false;
    }
    // Looked up in place: a conditional between the stored keys and an empty array would copy them whole.
    const auto found = v.find("keys");
    // A track without keys is valid.
    if (found == v.end()) return true;
    const Json& keys = *found;
    if (!keys.is_array()) {
        error = "\"keys\": expected an array of [time, value]";
        return false;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Json& key = keys[i];
        glm::vec3 value{0.0f};
        if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
            error = "key " + std::to_string(i) + ": expected [time, value]";
            return false;
        }
        float time = 0.0f;
        if (!toNumber(key[0], time, error, {0.0f, kLongestClipSeconds}) ||
            !readKeyValue(track.property, key[1], value, error)) {
            error = "key " + std::to_string(i) + ": " + error;
            return false;
        }
        AnimationClip::addKey(track, time, value);
    }
    return true;
}

// Looks only at each track's final key, which is its latest because keys are sorted. Without any
// keys the result is 0.
float lastKeyTime(const AnimationClip& clip) {
    float last = 0.0f;
    for (const auto& track : clip.tracks)
        if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
    return last;
}

} // namespace

glm::vec3 AnimationTrack::sampleVector(float time) const {
    if (keys.empty()) return glm::vec3(0.0f);
    KeySpan at = locate(keys, time);
    if (at.fraction == 0.0f) return keys[at.index].value;
    return glm::mix(keys[at.index].value, keys[at.index + 1].value, at.fraction);
}

glm::quat AnimationTrack::sampleRotation(float time) const {
    if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    KeySpan at = locate(keys, time);
    if (at.fraction == 0.0f) return keys[at.index].rotation;
    // slerp takes the shorter way round: from 0 to 350 degrees about one axis, it turns back by
    // 10.
    return glm::slerp(keys[at.index].rotation, keys[at.index + 1].rotation, at.fraction);
}

// Ignores the fraction, so a flag holds its value until the next key is reached. A track without
// keys reads as false.
bool AnimationTrack::sampleActive(float time) const {
    return !keys.empty() && keys[locate(keys, time).index].value.x != 0.0f;
}

AnimationTrack& AnimationClip::addTrack(std::string path, AnimatedProperty property) {
    tracks.push_back({std::move(path), property, {}});
    return tracks.back();
}

// Inserts after any key with the same time, so equal times keep the order they were added in. The
// quaternion is worked out here, for every property, to spare sampleRotation() the Euler
// conversion on each call.
void AnimationClip::addKey(AnimationTrack& track, float time, glm::vec3 value) {
    Keyframe key{time, value, rotationFromEuler(value)};
    auto at = std::upper_bound(track.keys.begin(), track.keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    track.keys.insert(at, key);
}

// A plain string gives a clip with just a name. Everything is read into a local clip first, so out
// is unchanged when reading fails.
bool FieldCodec<AnimationClip>::read(AnimationClip& out, const Json& v, RefResolver& resolver,
                                     std::string& error) {
    AnimationClip clip;
    if (v.is_string()) {
        clip.name = v.get<std::string>();
        out = std::move(clip);
        return true;
    }
    if (!v.is_object() || !v.contains("name") || !v["name"].is_string()) {
        error = "expected a clip name or an object with a \"name\"";
        return false;
    }
    clip.name = v["name"].get<std::string>();
    // Each level puts its place in front of the message, as in: clip "walk": track 0: key 2:
    // expected [time, value].
    auto fail = [&](const std::string& what) {
        error = "clip \"" + clip.name + "\": " + what;
        return false;
    };
    if (v.contains("wrap") && !FieldCodec<WrapMode>::read(clip.wrap, v["wrap"], resolver, error))
        return fail("\"wrap\": " + error);
    if (v.contains("tracks")) {
        if (!v["tracks"].is_array()) return fail("\"tracks\": expected an array");
        for (std::size_t i = 0; i < v["tracks"].size(); ++i) {
            if (!readTrack(clip.tracks.emplace_back(), v["tracks"][i], resolver, error))
                return fail("track " + std::to_string(i) + ": " + error);
        }
    }
    // The last key sets the length unless "length" is given, which may be shorter or longer than
    // the keys.
    clip.length = lastKeyTime(clip);
    if (v.contains("length")) {
        if (!toNumber(v["length"], clip.length, error, {0.0f, kLongestClipSeconds}))
            return fail("\"length\": " + error + " seconds");
    }
    out = std::move(clip);
    return true;
}

// Writes the object form even for a clip that was read from a plain name. Rotation keys go out as
// their Euler degrees, not as the derived quaternion, so reading them back gives the same value.
Json FieldCodec<AnimationClip>::write(const AnimationClip& clip) {
    Json tracks = Json::array();
    for (const auto& track : clip.tracks) {
        Json keys = Json::array();
        for (const auto& key : track.keys) {
            Json value = track.property == AnimatedProperty::Active ? Json(key.value.x != 0.0f)
                                                                    : VectorCodec<3>::write(key.value);
            keys.push_back(Json::array({key.time, value}));
        }
        tracks.push_back({{"path", track.path},
                          {"property", FieldCodec<AnimatedProperty>::write(track.property)},
                          {"keys", keys}});
    }
    return {{"name", clip.name},
            {"length", clip.length},
            {"wrap", FieldCodec<WrapMode>::write(clip.wrap)},
            {"tracks", tracks}};
}

} // namespace engine
