#pragma once

#include "Pose.h"
#include "Rig.h"

#include <functional>
#include <string>
#include <vector>

// Clips in the scene data's form, keyed on every joint of a rig: localRotation for all of them,
// localPosition for the sliding ones.
class Clip {
public:
    using Json = Rig::Json;

    struct Key {
        float time;
        Pose pose;
    };

    // A looping motion: `poseAt` takes the phase, 0 to 1, and is sampled `keys` times a cycle; the last
    // key repeats the first, so the loop closes.
    static Json cycle(const Rig& rig, const std::string& name, float length, int keys,
                      const std::function<Pose(float phase)>& poseAt);
    // Poses at given times; "once" holds the last one, "loop" should end where it starts.
    static Json sequence(const Rig& rig, const std::string& name, const std::string& wrap,
                         const std::vector<Key>& keys);

private:
    static Json tracks(const Rig& rig, const std::vector<Key>& keys);
};
