/*
 * Builds the wall switches, jail buttons, indicator boards and locks of the scenes. Switches and
 * buttons start from one shared unit plate that already has its red material, collider and state
 * glyph, and each caller then scales it to size. Boards and locks are assembled from shapes
 * instead, with the parts that show a changed state created inactive. Results are references or
 * pointers to objects the parent owns.
 */
#include "Switches.h"

#include "Geometry.h"

namespace scene_author {

namespace {

// Channels pass through without clamping, so a glow may exceed 1, as the 1.6 red of the switches
// does.
Json glowingMaterial(Color color, Color glow) {
    return Json{{"color", rgba(color)}, {"_EmissionColor", rgba(glow)}};
}

// A plate with its collider on the object the prompt reads, and a rendered face whose material the game
// recolours.
Object& plate(Object& parent, const std::string& name, const std::string& tag, Vec3 position, double yaw,
              Vec3 size) {
    Object& o = parent.child(name).tagged(tag).at(position).rotated({0, yaw, 0});
    Json& renderer = o.add("MeshRenderer");
    renderer["mesh"] = "box";
    renderer["materials"] = Json::array({glowingMaterial(kSwitchRed, kSwitchRedGlow)});
    o.add("BoxCollider")["size"] = vec(size);
    o.add("StateGlyph");
    return o;
}

} // namespace

Object& glowSwitch(Object& parent, const std::string& name, Vec3 position, double yaw, bool active) {
    Object& o = plate(parent, name, "GlowBtns", position, yaw, {1, 1, 1});
    // The plate was made with size 1 on each axis, so this one scale sets the measures of both the
    // rendered box and its collider.
    o.scaled({0.25, 0.25, 0.08});
    if (!active) o.inactive();
    return o;
}

std::vector<Object*> glowSwitchRow(Object& parent, const std::string& prefix, Vec3 first, Vec3 step,
                                   double yaw, bool active) {
    std::vector<Object*> row;
    const char* letters[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        // The step is not turned by yaw, so the caller must point it along the wall: a step of 0.5
        // in x puts the switches at 0, 0.5 and 1.0 from the first.
        const Vec3 at{first.x + step.x * i, first.y + step.y * i, first.z + step.z * i};
        row.push_back(&glowSwitch(parent, prefix + letters[i], at, yaw, active));
    }
    return row;
}

std::vector<Object*> indicatorSet(Object& parent, const std::string& name, Vec3 position, double yaw,
                                  bool active) {
    Object& board = parent.child(name).at(position).rotated({0, yaw, 0});
    if (!active) board.inactive();
    shape(board, "Panel", "box", {0, 0, 0}, {0.8, 0.3, 0.04}, palette::dark);
    Object& lampA = shape(board, "LampA", "sphere", {-0.2, 0, -0.04}, {0.1, 0.1, 0.1}, {0.1, 0.6, 0.15, 1.0});
    Object& lampB = shape(board, "LampB", "sphere", {0.2, 0, -0.04}, {0.1, 0.1, 0.1}, {0.1, 0.6, 0.15, 1.0});
    for (Object* lamp : {&lampA, &lampB}) {
        // Each lamp is switched off by itself, so activating the board alone leaves both dark.
        lamp->inactive();
        lamp->add("StateGlyph")["size"] = 0.06;
    }
    return {&board, &lampA, &lampB};
}

Object& lock(Object& parent, const std::string& name, Vec3 position, double yaw) {
    Object& o = parent.child(name).at(position).rotated({0, yaw, 0});
    Json& animation = o.add("Animation");
    animation["playAutomatically"] = false;
    // Pairs of time and position; the last key's 0.6 matches the clip length below. The track
    // finds its target by name, so its path must stay equal to the "Shackle" child's name.
    Json keys = Json::array({Json::array({0, vec({0, 0, 0})}), Json::array({0.6, vec({0, 0.08, 0})})});
    animation["clips"] = Json::array(
        {Json{{"name", "Unlocking"},
              {"length", 0.6},
              {"wrap", "once"},
              {"tracks",
               Json::array({Json{{"path", "Shackle"}, {"property", "localPosition"}, {"keys", keys}}})}}});
    // Creation order gives the child index, so these two must stay ahead of the other shapes. They
    // fill the same spot on the front face of the body, hence only one is active at a time.
    shape(o, "open", "box", {0, -0.05, -0.03}, {0.06, 0.06, 0.01}, {0.1, 0.8, 0.2, 1.0}).inactive();
    shape(o, "shut", "box", {0, -0.05, -0.03}, {0.06, 0.06, 0.01}, {0.8, 0.1, 0.1, 1.0});
    shape(o, "Body", "box", {0, -0.05, 0}, {0.12, 0.12, 0.05}, palette::brass);
    shape(o, "Shackle", "box", {0, 0.05, 0}, {0.08, 0.08, 0.02}, palette::steel);
    return o;
}

Object& jailButton(Object& parent, const std::string& name, const std::string& tag, Vec3 position,
                   double yaw) {
    Object& o = plate(parent, name, tag, position, yaw, {1, 1, 1});
    o.scaled({0.3, 0.3, 0.1});
    return o;
}

} // namespace scene_author
