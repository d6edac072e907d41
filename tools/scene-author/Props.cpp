/*
 * Builds the keys, crates and other loose props as objects under a given parent, and the debris
 * prefabs as text. A prop's root object carries the tag and the box collider, plus a rigid body
 * where the prop needs one, while its visible parts hang below it through shape. The debris
 * functions share no scene with the props: they fill a builder of their own and return its text.
 */
#include "Props.h"

#include "Geometry.h"

namespace scene_author {

namespace {

// The parts meet end to end inside one collider: the bow spans x -0.12 to -0.04 and the shank
// -0.04 to 0.12, 0.24 in all against a box 0.25 wide.
Object& keyShape(Object& parent, const std::string& name, const std::string& tag, Vec3 position,
                 Color color) {
    Object& o = parent.child(name).tagged(tag).at(position);
    o.add("BoxCollider")["size"] = vec({0.25, 0.1, 0.1});
    shape(o, "Bow", "cylinder", {-0.08, 0, 0}, {0.08, 0.02, 0.08}, color);
    shape(o, "Shank", "box", {0.04, 0, 0}, {0.16, 0.02, 0.02}, color);
    shape(o, "Bit", "box", {0.1, -0.025, 0}, {0.03, 0.04, 0.02}, color);
    return o;
}

Object& withBody(Object& o, double mass, bool frozen = false) {
    Json& rb = o.add("Rigidbody");
    rb["mass"] = num(mass);
    if (frozen) rb["constraints"] = "FreezeAll";
    return o;
}

} // namespace

Object& key(Object& parent, const std::string& name, Vec3 position, bool active) {
    Object& o = keyShape(parent, name, "key1", position, palette::brass);
    if (!active) o.inactive();
    return o;
}

Object& goldenKey(Object& parent, Vec3 position, bool active) {
    Object& o = keyShape(parent, "Key_Golden", "pickNdrops", position, palette::gold);
    withBody(o, 0.2, true);
    if (!active) o.inactive();
    return o;
}

Object& decoyKey(Object& parent, const std::string& name, Vec3 position) {
    return keyShape(parent, name, "DummyKey", position, palette::steel);
}

Object& pickUp(Object& parent, const std::string& name, Vec3 position, Vec3 size, Color color) {
    Object& o = parent.child(name).tagged("pickNdrops").at(position);
    o.add("BoxCollider")["size"] = vec(size);
    withBody(o, 0.5);
    shape(o, "Body", "cylinder", {0, 0, 0}, size, color);
    return o;
}

Object& hittable(Object& parent, const std::string& name, Vec3 position, Vec3 size, Color color) {
    Object& o = parent.child(name).tagged("Others2Hit").at(position);
    o.add("BoxCollider")["size"] = vec(size);
    withBody(o, 2.0);
    shape(o, "Body", "cylinder", {0, 0, 0}, size, color);
    return o;
}

Object& breakable(Object& parent, const std::string& name, Vec3 position) {
    const Vec3 size{0.8, 0.8, 0.8};
    // The given position is the point the crate stands on, so the centre is raised by half its
    // height: y 0 puts the centre at 0.4 and the top at 0.8.
    Object& o =
        parent.child(name).tagged("Others2Distruct").at({position.x, position.y + size.y / 2.0, position.z});
    o.add("BoxCollider")["size"] = vec(size);
    shape(o, "Body", "box", {0, 0, 0}, size, palette::wood);
    // Slightly wider than the body, the band stands out 0.01 on each side instead of sharing its
    // faces.
    shape(o, "Band", "box", {0, 0, 0}, {0.82, 0.08, 0.82}, palette::fence);
    return o;
}

namespace {

std::string debris(const char* name, Color color, Vec3 piece) {
    SceneBuilder prefab;
    Object& root = prefab.root(name);
    const Vec3 offsets[] = {{-0.25, 0.1, 0}, {0.2, 0.1, 0.15}, {0, 0.15, -0.25}, {0.1, 0.3, 0}};
    int index = 0;
    for (Vec3 at : offsets) {
        // The name's ++index runs before rotated reads index, as C++17 evaluates the chain left to
        // right: Piece 1 turns by 30 and 15 degrees, Piece 4 by 120 and 60.
        Object& part =
            root.child("Piece " + std::to_string(++index)).at(at).rotated({0, 30.0 * index, 15.0 * index});
        part.add("BoxCollider")["size"] = vec(piece);
        withBody(part, 0.3);
        shape(part, "Body", "box", {0, 0, 0}, piece, color);
    }
    return prefab.prefabText();
}

} // namespace

std::string crateDebrisPrefab() {
    return debris(kCrateDebris, palette::wood, {0.7, 0.06, 0.18});
}

std::string potDebrisPrefab() {
    return debris(kPotDebris, {0.35, 0.2, 0.14, 1.0}, {0.2, 0.04, 0.2});
}

} // namespace scene_author
