/*
 * Collects joints and parts in flat vectors linked by index, then walks them recursively to write
 * the nested prefab JSON. A parent has to be added before its children, because its index and path
 * are needed when a child is made. One id counter is passed by reference through the walk, so the
 * ids follow from the order in which joints and parts were added, and reordering those calls
 * renumbers the prefab.
 */
#include "Rig.h"

#include "Rounding.h"

#include <stdexcept>

namespace {

using Json = Rig::Json;

const char* meshName(Shape shape) {
    switch (shape) {
    case Shape::Box:
        return "box";
    case Shape::Sphere:
        return "sphere";
    case Shape::Capsule:
        return "capsule";
    }
    return "box";
}

// The built-in capsule is 2 units tall and 1 across; box and sphere are 1 across.
glm::vec3 meshScale(Shape shape, glm::vec3 size) {
    // A capsule 0.5 m long gets a Y scale of 0.25, because the mesh is already 2 units tall.
    return shape == Shape::Capsule ? glm::vec3(size.x, size.y * 0.5f, size.z) : size;
}

Json material(const Paint& paint) {
    Json color = rounded(paint.color, kPerColourStep);
    color.push_back(1);
    Json m = {{"color", std::move(color)}};
    // A paint without glow gets no emission key at all.
    if (paint.emission != glm::vec3(0.0f)) {
        Json glow = rounded(paint.emission, kPerColourStep);
        glow.push_back(1);
        m["_EmissionColor"] = std::move(glow);
    }
    return m;
}

} // namespace

int Rig::joint(int parent, std::string name, glm::vec3 position, glm::vec3 rest) {
    // Names are the lookup key for find(), so a repeated one throws here, before any member has
    // changed.
    if (byName_.count(name)) throw std::invalid_argument(name_ + ": joint \"" + name + "\" made twice");
    // Built before the name is moved away below. A joint "shin" under one with the path
    // "hips/thigh" gets "hips/thigh/shin".
    const std::string path = parent < 0 ? name : joints_[std::size_t(parent)].path + "/" + name;
    // The size before the push is the index the new joint will have.
    byName_[name] = int(joints_.size());
    joints_.push_back({std::move(name), path, parent, position, rest, false});
    return int(joints_.size()) - 1;
}

int Rig::slidingJoint(int parent, std::string name, glm::vec3 position) {
    const int index = joint(parent, std::move(name), position);
    joints_[std::size_t(index)].slides = true;
    return index;
}

void Rig::part(int joint, std::string name, Shape shape, glm::vec3 position, glm::vec3 size,
               const Paint& paint, glm::vec3 rotation) {
    parts_.push_back({joint, std::move(name), shape, position, size, rotation, paint});
}

int Rig::find(const std::string& jointName) const {
    const auto it = byName_.find(jointName);
    if (it == byName_.end()) throw std::out_of_range(name_ + ": no joint \"" + jointName + "\"");
    return it->second;
}

Json Rig::partObject(const Part& part, int& nextId) const {
    Json object = {{"id", nextId++}, {"name", part.name}, {"position", rounded(part.position, kPerMetre)}};
    // A zero rotation is left out of the object, here and for joints.
    if (part.rotation != glm::vec3(0.0f)) object["rotation"] = rounded(part.rotation, kPerDegree);
    object["scale"] = rounded(meshScale(part.shape, part.size), kPerMetre);
    object["components"] = Json::array({{{"type", "MeshRenderer"},
                                         {"mesh", meshName(part.shape)},
                                         {"materials", Json::array({material(part.paint)})}}});
    object["children"] = Json::array();
    return object;
}

Json Rig::jointObject(int index, int& nextId) const {
    const Joint& joint = joints_[std::size_t(index)];
    Json object = {{"id", nextId++}, {"name", joint.name}, {"position", rounded(joint.position, kPerMetre)}};
    if (joint.rest != glm::vec3(0.0f)) object["rotation"] = rounded(joint.rest, kPerDegree);
    object["components"] = Json::array();
    Json children = Json::array();
    // Parts take their ids before the child joints do, and one child's whole subtree is numbered
    // before its next sibling starts.
    for (const Part& part : parts_)
        if (part.joint == index) children.push_back(partObject(part, nextId));
    for (std::size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i].parent == index) children.push_back(jointObject(int(i), nextId));
    object["children"] = std::move(children);
    return object;
}

Json Rig::prefab() const {
    // The root takes id 1, and everything below it counts on from there.
    int nextId = 1;
    Json root = {{"id", nextId++}, {"name", name_}};
    Json animation = {
        {"type", "Animation"}, {"clip", defaultClip_}, {"playAutomatically", true}, {"clips", clips_}};
    root["components"] = Json::array({animation});
    Json children = Json::array();
    // A joint index of -1 marks what hangs directly on the root; jointObject() never matches
    // those, so they are gathered here.
    for (const Part& part : parts_)
        if (part.joint < 0) children.push_back(partObject(part, nextId));
    for (std::size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i].parent < 0) children.push_back(jointObject(int(i), nextId));
    root["children"] = std::move(children);
    return {{"object", std::move(root)}};
}
