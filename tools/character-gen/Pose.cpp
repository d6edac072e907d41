/*
 * Keeps one turn and one offset per joint, in vectors parallel to the rig's joint list, and adds
 * them to the rest values only when read.
 */
#include "Pose.h"

// The rig is held by pointer and must outlive the pose; joints added to it later have no slot
// here.
Pose::Pose(const Rig& rig)
    : rig_(&rig), turns_(rig.joints().size(), glm::vec3(0.0f)),
      offsets_(rig.joints().size(), glm::vec3(0.0f)) {}

Pose& Pose::turn(const std::string& joint, glm::vec3 degrees) {
    // A second turn of the same joint replaces the first; they don't add up.
    turns_[std::size_t(rig_->find(joint))] = degrees;
    return *this;
}

Pose& Pose::turnBoth(const std::string& joint, glm::vec3 rightDegrees) {
    turn(joint + ".R", rightDegrees);
    // {10, 5, 3} on the right becomes {10, -5, -3} on the left.
    return turn(joint + ".L", {rightDegrees.x, -rightDegrees.y, -rightDegrees.z});
}

Pose& Pose::slide(const std::string& joint, glm::vec3 offset) {
    offsets_[std::size_t(rig_->find(joint))] = offset;
    return *this;
}

glm::vec3 Pose::rotation(std::size_t joint) const {
    return rig_->joints()[joint].rest + turns_[joint];
}

glm::vec3 Pose::position(std::size_t joint) const {
    return rig_->joints()[joint].position + offsets_[joint];
}
