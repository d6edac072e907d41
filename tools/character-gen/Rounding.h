#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

// Numbers as the prefabs store them: to 1/perUnit (millimetres, tenths of a degree), whole numbers without
// a fraction and no "-0", so the files are short, stable from build to build and read like hand-written ones.
inline nlohmann::ordered_json rounded(float value, int perUnit) {
    const long long steps = std::llround(double(value) * perUnit);
    if (steps % perUnit == 0) return steps / perUnit;
    return double(steps) / perUnit;
}

inline nlohmann::ordered_json rounded(glm::vec3 v, int perUnit) {
    return nlohmann::ordered_json::array(
        {rounded(v.x, perUnit), rounded(v.y, perUnit), rounded(v.z, perUnit)});
}

constexpr int kPerMetre = 1000;
constexpr int kPerDegree = 10;
constexpr int kPerSecond = 1000;
constexpr int kPerColourStep = 1000;
