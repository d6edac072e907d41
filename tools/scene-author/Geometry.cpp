/*
 * Turns measurements of walls, slabs, steps and lamps into scene objects, written as JSON
 * components on children of a given parent. Solid parts go through box, which adds a collider to
 * what shape draws; shape alone gives a drawn object without one, and volume a trigger without a
 * mesh. Walls are first cut by pieces into rectangles around their openings, which wallAlongX and
 * wallAlongZ then lay out along their own axis. Nothing is kept between calls except the objects
 * added to the parent.
 */
#include "Geometry.h"

#include <algorithm>

namespace scene_author {

Json material(Color color) {
    Json out{{"color", rgba(color)}};
    if (!color.texture.empty()) out["texture"] = color.texture;
    return out;
}

void houseMood(Object& root) {
    Json& mood = root.add("RenderSettings");
    mood["ambientColor"] = rgba({0.014, 0.014, 0.018, 1.0});
    mood["fogColor"] = rgba({0.0008, 0.0009, 0.0014, 1.0});
    mood["fogStart"] = num(2.0);
    mood["fogEnd"] = num(22.0);
}

Object& shape(Object& parent, const std::string& name, const std::string& mesh, Vec3 center, Vec3 size,
              Color color) {
    Object& o = parent.child(name).at(center).scaled(size);
    Json& renderer = o.add("MeshRenderer");
    renderer["mesh"] = mesh;
    renderer["materials"] = Json::array({material(color)});
    return o;
}

Object& box(Object& parent, const std::string& name, Vec3 center, Vec3 size, Color color, bool collider) {
    Object& o = shape(parent, name, "box", center, size, color);
    // The collider's size is in the object's own space and shape has already scaled the object, so
    // a unit cube fills the box; the real size here would apply the scale twice.
    if (collider) o.add("BoxCollider")["size"] = vec({1, 1, 1});
    return o;
}

Object& volume(Object& parent, const std::string& name, Vec3 center, Vec3 size) {
    Object& o = parent.child(name).onLayer("IgnoreRaycast").at(center);
    Json& collider = o.add("BoxCollider");
    collider["isTrigger"] = true;
    // The object is left unscaled, so the collider itself carries the full size, unlike in box.
    collider["size"] = vec(size);
    return o;
}

namespace {

// The solid pieces of a wall span, as (from, to, bottom, top) along the wall.
struct Piece {
    double from, to, bottom, top;
};

// Moves cursor from the wall's lower end to its higher one, filling what lies between openings. A
// span from -15 to 15, 3.5 high on floor 0, with doorGap(0) gives full-height pieces from -15 to
// -0.7 and from 0.7 to 15, and a lintel over the gap from 2.5 to 3.5. Openings must lie within the
// span and not overlap, as nothing here clips them.
std::vector<Piece> pieces(const WallSpan& span) {
    // A sorted copy, because cursor only works if openings come in order along the wall; callers
    // may list them in any order.
    std::vector<Opening> openings = span.openings;
    std::sort(openings.begin(), openings.end(),
              [](const Opening& a, const Opening& b) { return a.at < b.at; });
    std::vector<Piece> out;
    const double top = span.floor + span.height;
    double cursor = std::min(span.from, span.to);
    const double end = std::max(span.from, span.to);
    for (const Opening& o : openings) {
        const double left = o.at - o.width / 2.0;
        const double right = o.at + o.width / 2.0;
        if (left > cursor) out.push_back({cursor, left, span.floor, top});
        const double lintel = span.floor + o.sill + o.height;
        if (lintel < top) out.push_back({left, right, lintel, top});
        if (o.sill > 0.0) out.push_back({left, right, span.floor, span.floor + o.sill});
        cursor = right;
    }
    if (end > cursor) out.push_back({cursor, end, span.floor, top});
    return out;
}

} // namespace

void wallAlongX(Object& parent, const std::string& name, double z, const WallSpan& span) {
    int index = 0;
    for (const Piece& p : pieces(span)) {
        // The index has already gone up when it is joined to the name, so the parts are called
        // name, name 2, name 3.
        const std::string part = index++ == 0 ? name : name + " " + std::to_string(index);
        box(parent, part, {(p.from + p.to) / 2.0, (p.bottom + p.top) / 2.0, z},
            {p.to - p.from, p.top - p.bottom, span.thickness}, span.color);
    }
}

void wallAlongZ(Object& parent, const std::string& name, double x, const WallSpan& span) {
    int index = 0;
    for (const Piece& p : pieces(span)) {
        const std::string part = index++ == 0 ? name : name + " " + std::to_string(index);
        box(parent, part, {x, (p.bottom + p.top) / 2.0, (p.from + p.to) / 2.0},
            {span.thickness, p.top - p.bottom, p.to - p.from}, span.color);
    }
}

void stairs(Object& parent, const std::string& name, const Flight& f, Color color) {
    Object& group = parent.child(name);
    for (int i = 0; i < f.stepsCount; ++i) {
        // Top of the step: from a start at -2 with a rise of 0.25, the first of eight steps tops
        // out at -1.75 and the last at 0.
        const double tread = f.start.y + f.rise * (i + 1);
        const double along = f.run * (i + 0.5) * f.direction;
        const Vec3 center = f.alongX ? Vec3{f.start.x + along, (tread + f.bottom) / 2.0, f.start.z}
                                     : Vec3{f.start.x, (tread + f.bottom) / 2.0, f.start.z + along};
        const Vec3 size =
            f.alongX ? Vec3{f.run, tread - f.bottom, f.width} : Vec3{f.width, tread - f.bottom, f.run};
        box(group, "Step " + std::to_string(i + 1), center, size, color);
    }
}

WallSpan span(double from, double to, double floor, double height, std::vector<Opening> openings,
              Color color) {
    WallSpan s;
    s.from = from;
    s.to = to;
    s.floor = floor;
    s.height = height;
    s.openings = std::move(openings);
    s.color = color;
    return s;
}

Opening doorGap(double at) {
    return {at, kDoorGap, 2.5, 0};
}

void slab(Object& parent, const std::string& name, double x0, double x1, double z0, double z1, double top,
          Color color, double thickness) {
    box(parent, name, {(x0 + x1) / 2.0, top - thickness / 2.0, (z0 + z1) / 2.0},
        {x1 - x0, thickness, z1 - z0}, color);
}

void lamp(Object& parent, const std::string& name, Vec3 at, double intensity, double range) {
    Json& light = parent.child(name).at(at).add("Light");
    light["color"] = rgba({1.0, 0.78, 0.55, 1.0});
    light["intensity"] = num(intensity);
    light["range"] = num(range);
}

} // namespace scene_author
