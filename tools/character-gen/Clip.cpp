/*
 * Turns poses into the JSON of animation clips. Both ways in, one sampling a function over a phase
 * and one taking ready keys, end in tracks(), which walks the rig's joints and asks each pose for
 * its value by the same index, so the poses must be built on the rig that is passed.
 */
#include "Clip.h"

#include "Rounding.h"

namespace {

using Json = Clip::Json;

Json keyOf(float time, glm::vec3 value, int perUnit) {
    return Json::array({rounded(time, kPerSecond), rounded(value, perUnit)});
}

// A joint a clip holds still gets its value at the first and last key only.
Json track(const std::string& path, const char* property, const std::vector<Clip::Key>& keys, int perUnit,
           const std::function<glm::vec3(const Pose&)>& valueOf) {
    // The values are compared unrounded and for exact equality, so the slightest drift keeps every
    // key. An empty key list never reaches front().
    bool still = true;
    for (const auto& key : keys)
        still = still && valueOf(key.pose) == valueOf(keys.front().pose);
    Json list = Json::array();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!still || i == 0 || i + 1 == keys.size())
            list.push_back(keyOf(keys[i].time, valueOf(keys[i].pose), perUnit));
    return {{"path", path}, {"property", property}, {"keys", std::move(list)}};
}

} // namespace

Json Clip::tracks(const Rig& rig, const std::vector<Key>& keys) {
    Json list = Json::array();
    for (std::size_t j = 0; j < rig.joints().size(); ++j) {
        const Joint& joint = rig.joints()[j];
        list.push_back(track(joint.path, "localRotation", keys, kPerDegree,
                             [j](const Pose& p) { return p.rotation(j); }));
        if (joint.slides)
            list.push_back(track(joint.path, "localPosition", keys, kPerMetre,
                                 [j](const Pose& p) { return p.position(j); }));
    }
    return list;
}

Json Clip::cycle(const Rig& rig, const std::string& name, float length, int keys,
                 const std::function<Pose(float phase)>& poseAt) {
    std::vector<Key> list;
    for (int i = 0; i <= keys; ++i) {
        // The last key asks for phase 0, not 1, so both ends get the same pose. With length 2.4
        // and 24 keys, key 12 is phase 0.5 at 1.2 s and key 24 is phase 0 at 2.4 s.
        const float phase = i == keys ? 0.0f : float(i) / float(keys);
        list.push_back({length * float(i) / float(keys), poseAt(phase)});
    }
    return {{"name", name},
            {"length", rounded(length, kPerSecond)},
            {"wrap", "loop"},
            {"tracks", tracks(rig, list)}};
}

Json Clip::sequence(const Rig& rig, const std::string& name, const std::string& wrap,
                    const std::vector<Key>& keys) {
    // The length is the last key's time, so the list must not be empty and must run in time order.
    return {{"name", name},
            {"length", rounded(keys.back().time, kPerSecond)},
            {"wrap", wrap},
            {"tracks", tracks(rig, keys)}};
}
