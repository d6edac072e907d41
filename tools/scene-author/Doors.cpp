#include "Doors.h"

#include "Geometry.h"

namespace scene_author {

Json hingeClip(const std::string& name, const std::string& path, double from, double to, double seconds) {
    Json keys =
        Json::array({Json::array({0, vec({0, from, 0})}), Json::array({num(seconds), vec({0, to, 0})})});
    return Json{
        {"name", name},
        {"length", num(seconds)},
        {"wrap", "once"},
        {"tracks", Json::array({Json{{"path", path}, {"property", "localRotation"}, {"keys", keys}}})}};
}

namespace {

void frame(Object& doorway, const DoorPlan& plan, double opening) {
    const double post = 0.1;
    box(doorway, "Post L", {-opening / 2.0 + post / 2.0, plan.height / 2.0, 0}, {post, plan.height, 0.24},
        palette::wood);
    box(doorway, "Post R", {opening / 2.0 - post / 2.0, plan.height / 2.0, 0}, {post, plan.height, 0.24},
        palette::wood);
    box(doorway, "Lintel", {0, plan.height + 0.05, 0}, {opening, 0.1, 0.24}, palette::wood);
}

// The hinge at the leaf's left edge; the leaf extends along local +x (or -x for a right-hand leaf).
Object& leaf(Object& doorway, const std::string& name, const DoorPlan& plan, double hingeX, int side,
             double width) {
    Object& hinge = doorway.child(name).tagged(plan.tag).at({hingeX, 0, 0});
    Json& animation = hinge.add("Animation");
    animation["playAutomatically"] = false;
    const double swing = plan.swing * side;
    Json clips =
        Json::array({hingeClip(kOpenClip, "", 0, swing, 1.2), hingeClip(kCloseClip, "", swing, 0, 1.2)});
    if (plan.halfOpen) {
        // A gap of about half a metre at the latch edge: enough to look through, too narrow to pass.
        clips.push_back(hingeClip(kHalfOpenClip, "", 0, kHalfOpenAngle * (swing < 0 ? -1 : 1), 0.8));
    }
    animation["clips"] = clips;
    Json& collider = hinge.add("BoxCollider");
    collider["center"] = vec({side * width / 2.0, plan.height / 2.0, 0});
    collider["size"] = vec({width, plan.height, 0.06});
    shape(hinge, "Leaf", "box", {side * width / 2.0, plan.height / 2.0, 0}, {width, plan.height, 0.05},
          plan.color);
    shape(hinge, "Handle", "box", {side * (width - 0.1), 1.0, 0.05}, {0.04, 0.12, 0.05}, palette::brass);
    return hinge;
}

// The navigation doorway holds the leaves and nothing else: the bake leaves out its colliders, so the way
// through exists whatever pose the leaf had at load, while the frame beside it stays solid.
void followHinge(Object& way, const DoorPlan& plan, double opening, const Object& hinge) {
    Json& nav = way.add("NavDoorway");
    nav["center"] = vec({0, plan.height / 2.0, 0});
    nav["size"] = vec({opening, plan.height + 0.6, 0.6});
    if (!plan.walkersPass) return;
    nav["hinge"] = hinge.id();
    nav["openAngle"] = kNavOpenAngle;
}

} // namespace

Object& door(Object& parent, const DoorPlan& plan) {
    Object& doorway = parent.child(plan.name + " Doorway").at(plan.position).rotated({0, plan.yaw, 0});
    const double opening = plan.width + 0.2;
    frame(doorway, plan, opening);
    Object& way = doorway.child(plan.name + " Way");
    Object& hinge = leaf(way, plan.name, plan, -plan.width / 2.0, 1, plan.width);
    followHinge(way, plan, opening, hinge);
    return hinge;
}

std::pair<Object*, Object*> doubleDoor(Object& parent, const DoorPlan& plan) {
    Object& doorway = parent.child(plan.name + " Doorway").at(plan.position).rotated({0, plan.yaw, 0});
    const double opening = plan.width + 0.2;
    frame(doorway, plan, opening);
    Object& way = doorway.child(plan.name + " Way");
    const double half = plan.width / 2.0;
    Object& left = leaf(way, plan.name + "L", plan, -half, 1, half);
    Object& right = leaf(way, plan.name + "R", plan, half, -1, half);
    // Both leaves always open together, so the left one stands for the pair.
    followHinge(way, plan, opening, left);
    return {&left, &right};
}

} // namespace scene_author
