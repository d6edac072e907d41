#pragma once

#include "Rig.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

// Where every joint of a rig stands at one moment: Euler degrees added to each joint's rest rotation, and
// for the sliding joints an offset from their rest position. Starts at the rest pose; unset joints stay
// there, so every clip keys every joint and a cross-fade never leaves a limb where another clip put it.
class Pose {
public:
    explicit Pose(const Rig& rig);

    Pose& turn(const std::string& joint, glm::vec3 degrees);
    // The same turn on "<joint>.R" (the +X side) and, mirrored across the body's middle, on "<joint>.L".
    Pose& turnBoth(const std::string& joint, glm::vec3 rightDegrees);
    Pose& slide(const std::string& joint, glm::vec3 offset);

    glm::vec3 rotation(std::size_t joint) const;
    glm::vec3 position(std::size_t joint) const;

private:
    const Rig* rig_;
    std::vector<glm::vec3> turns_;
    std::vector<glm::vec3> offsets_;
};
