#include "Furnishing.h"

#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace scene_author {

namespace {

constexpr double kGround = 0.0;
constexpr double kUpper = 3.5;
constexpr double kCellar = -4.0;

namespace tone {
constexpr Color straw{0.36, 0.29, 0.12, 1.0};
constexpr Color porcelain{0.42, 0.42, 0.4, 1.0};
constexpr Color web{0.3, 0.3, 0.3, 1.0};
constexpr Color rust{0.24, 0.12, 0.06, 1.0};
constexpr Color iron{0.08, 0.08, 0.09, 1.0};
constexpr Color blanket{0.18, 0.2, 0.26, 1.0};
constexpr Color linen{0.35, 0.33, 0.3, 1.0};
constexpr Color faded{0.22, 0.2, 0.16, 1.0};
constexpr Color bulb{0.9, 0.75, 0.45, 1.0};
constexpr Color glow{1.4, 1.0, 0.5, 1.0};
constexpr Color lampLight{1.0, 0.75, 0.5, 1.0};
constexpr Color beacon{4.0, 2.6, 1.1, 1.0};
constexpr Color halo{1.0, 0.7, 0.35, 0.14};
constexpr Color haloGlow{0.9, 0.55, 0.2, 1.0};
constexpr Color gardenGlow{1.3, 0.85, 0.38, 1.0};
constexpr Color pathStone{0.27, 0.26, 0.24, 1.0, textures::concrete};
} // namespace tone

// Drawn and solid: the player bumps into it and the navigation mesh goes round it.
Object& solid(Object& parent, const std::string& name, const std::string& mesh, Vec3 center, Vec3 size,
              Color color) {
    Object& o = shape(parent, name, mesh, center, size, color);
    o.add("BoxCollider")["size"] = vec({1, 1, 1});
    return o;
}

void glowing(Object& o, Color emission) {
    o.component("MeshRenderer")["materials"][0]["_EmissionColor"] = rgba(emission);
}

// A table standing on `floor` (the centre of its footprint); only its top is solid, so nothing reaches
// under it but the legs stay thin.
Object& table(Object& parent, const std::string& name, Vec3 floor, Vec3 size, Color color) {
    Object& t = parent.child(name).at(floor);
    solid(t, "Top", "box", {0, size.y - 0.03, 0}, {size.x, 0.06, size.z}, color);
    const double legX = size.x / 2.0 - 0.06;
    const double legZ = size.z / 2.0 - 0.06;
    for (double x : {-legX, legX})
        for (double z : {-legZ, legZ})
            shape(t, "Leg", "box", {x, (size.y - 0.06) / 2.0, z}, {0.05, size.y - 0.06, 0.05}, color);
    return t;
}

// A chair on `floor`, its back away from `yaw` (degrees about y, 0 facing +z); `roll` tips it over.
void chair(Object& parent, const std::string& name, Vec3 floor, double yaw, double roll = 0) {
    const Color color = palette::wood;
    Object& c = parent.child(name).at(floor).rotated({0, yaw, roll});
    shape(c, "Seat", "box", {0, 0.45, 0}, {0.42, 0.05, 0.42}, color);
    shape(c, "Back", "box", {0, 0.75, -0.19}, {0.42, 0.55, 0.04}, color);
    for (double x : {-0.18, 0.18})
        for (double z : {-0.18, 0.18})
            shape(c, "Leg", "box", {x, 0.22, z}, {0.04, 0.44, 0.04}, color);
}

// A bed whose head is against a wall: the frame is solid, the bedding drawn on it.
void bed(Object& parent, const std::string& name, Vec3 floor, Vec3 size, bool alongX, Color cover) {
    Object& b = parent.child(name).at(floor);
    solid(b, "Frame", "box", {0, 0.2, 0}, {size.x, 0.4, size.z}, palette::wood);
    shape(b, "Mattress", "box", {0, 0.47, 0}, {size.x - 0.06, 0.14, size.z - 0.06}, cover);
    const Vec3 pillowAt = alongX ? Vec3{-size.x / 2.0 + 0.3, 0.58, 0} : Vec3{0, 0.58, -size.z / 2.0 + 0.3};
    const Vec3 pillowSize = alongX ? Vec3{0.35, 0.1, size.z * 0.6} : Vec3{size.x * 0.6, 0.1, 0.35};
    shape(b, "Pillow", "box", pillowAt, pillowSize, tone::linen);
}

// Open shelves against a wall with a few jars and books on them; drawn only.
void shelves(Object& parent, const std::string& name, Vec3 floor, Vec3 size, bool alongX) {
    Object& s = parent.child(name).at(floor);
    for (int i = 0; i < 4; ++i) {
        const double y = 0.3 + i * (size.y - 0.3) / 3.0;
        shape(s, "Board", "box", {0, y, 0}, {size.x, 0.04, size.z}, palette::wood);
        for (int j = 0; j < 3; ++j) {
            const double along = (j - 1) * (alongX ? size.x : size.z) * 0.3 + 0.07 * i;
            const Vec3 at = alongX ? Vec3{along, y + 0.12, 0} : Vec3{0, y + 0.12, along};
            shape(s, "Jar", (i + j) % 2 ? "cylinder" : "box", at, {0.12, 0.2, 0.12},
                  (i + j) % 3 ? tone::faded : tone::rust);
        }
    }
    for (double side : {-0.5, 0.5}) {
        const Vec3 at = alongX ? Vec3{side * size.x, size.y / 2.0, 0} : Vec3{0, size.y / 2.0, side * size.z};
        shape(s, "Side", "box", at, {alongX ? 0.04 : size.x, size.y, alongX ? size.z : 0.04}, palette::wood);
    }
}

// A framed picture on a wall: thin along x it hangs on a wall along z, thin along z on one along x. The
// canvas stands a little proud of the frame on both faces, so it shows whichever way the wall faces.
void picture(Object& parent, const std::string& name, Vec3 center, Vec3 size, Color canvas) {
    Object& p = parent.child(name).at(center);
    shape(p, "Frame", "box", {0, 0, 0}, size, palette::wood);
    const bool facingX = size.x < size.z;
    const Vec3 inset = facingX ? Vec3{size.x + 0.02, size.y - 0.08, size.z - 0.08}
                               : Vec3{size.x - 0.08, size.y - 0.08, size.z + 0.02};
    shape(p, "Canvas", "box", {0, 0, 0}, inset, canvas);
}

// A sagging web across a ceiling corner, turned by `yaw` to face into the room.
void cobweb(Object& parent, const std::string& name, Vec3 corner, double yaw) {
    Object& w = parent.child(name).at(corner).rotated({0, yaw, 0});
    shape(w, "Strands", "box", {0, 0, 0}, {0.9, 0.6, 0.005}, tone::web).rotated({20, 0, 0});
    shape(w, "Thread", "box", {0.15, -0.35, 0}, {0.005, 0.4, 0.005}, tone::web);
}

// A chain hanging from `top`, ending in a shackle.
void chain(Object& parent, const std::string& name, Vec3 top, double length) {
    Object& c = parent.child(name).at(top);
    for (int i = 0; i < int(length / 0.12); ++i)
        shape(c, "Link", "box", {0, -0.06 - 0.12 * i, 0}, {i % 2 ? 0.02 : 0.05, 0.1, i % 2 ? 0.05 : 0.02},
              tone::rust);
    shape(c, "Shackle", "cylinder", {0, -length - 0.05, 0}, {0.14, 0.03, 0.14}, tone::iron);
}

void barrel(Object& parent, const std::string& name, Vec3 floor, bool collider) {
    const Vec3 center{floor.x, floor.y + 0.45, floor.z};
    Object& b = collider ? solid(parent, name, "cylinder", center, {0.6, 0.9, 0.6}, palette::wood)
                         : shape(parent, name, "cylinder", center, {0.6, 0.9, 0.6}, palette::wood);
    for (double y : {-0.3, 0.3})
        shape(b, "Hoop", "cylinder", {0, y, 0}, {1.03, 0.04, 1.03}, tone::iron);
}

void crate(Object& parent, const std::string& name, Vec3 floor, double size) {
    solid(parent, name, "box", {floor.x, floor.y + size / 2.0, floor.z}, {size, size, size}, palette::wood);
}

// A bulb on a cord that now and then drops out for a moment: its light and glow go off together.
void flickeringLamp(Object& parent, const std::string& name, Vec3 at, double intensity, double range,
                    double phase) {
    Object& lamp = parent.child(name).at(at);
    shape(lamp, "Cord", "box", {0, 0.35, 0}, {0.015, 0.7, 0.015}, tone::iron);
    Object& bulb = lamp.child("Bulb");
    glowing(shape(bulb, "Glass", "sphere", {0, 0, 0}, {0.1, 0.12, 0.1}, tone::bulb), tone::glow);
    Json& light = bulb.add("Light");
    light["color"] = rgba(tone::lampLight);
    light["intensity"] = num(intensity);
    light["range"] = num(range);
    // Long steady stretches broken by a stutter; each lamp starts its loop at a different point.
    const std::vector<std::pair<double, bool>> pattern = {{0, true},    {3.1, false}, {3.18, true},
                                                          {3.3, false}, {3.36, true}, {5.6, false},
                                                          {5.72, true}, {7.4, false}, {7.45, true}};
    constexpr double kLength = 8.0;
    std::vector<std::pair<double, bool>> shifted;
    for (const auto& [time, on] : pattern) {
        double t = time - phase;
        if (t < 0) t += kLength;
        shifted.emplace_back(t, on);
    }
    std::sort(shifted.begin(), shifted.end());
    Json keys = Json::array();
    // Before the first key after the shift the bulb is in the state the pattern ends with.
    if (shifted.front().first > 0) keys.push_back(Json::array({0, pattern.back().second}));
    for (const auto& [time, on] : shifted)
        keys.push_back(Json::array({num(time), on}));
    Json& animation = lamp.add("Animation");
    animation["clip"] = "Flicker";
    animation["clips"] = Json::array(
        {Json{{"name", "Flicker"},
              {"length", num(kLength)},
              {"wrap", "loop"},
              {"tracks", Json::array({Json{{"path", "Bulb"}, {"property", "active"}, {"keys", keys}}})}}});
}

// Flat stones laid along the polyline `way`, about a stride apart, each turned a little so the path looks
// laid by hand; drawn only, so the navigation mesh and the look ray ignore them.
void stonePath(Object& parent, const std::string& name, const std::vector<Vec3>& way) {
    Object& path = parent.child(name);
    constexpr double kStride = 0.8;
    double carried = 0; // how far into the next segment its first stone lies
    int count = 0;
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
        const double dx = way[i + 1].x - way[i].x;
        const double dz = way[i + 1].z - way[i].z;
        const double length = std::sqrt(dx * dx + dz * dz);
        const double heading = std::atan2(dx, dz) * 180.0 / 3.14159265358979;
        double along = carried;
        for (; along < length; along += kStride, ++count) {
            const double t = along / length;
            shape(path, "Stone", "box", {way[i].x + dx * t, way[i].y + 0.015, way[i].z + dz * t},
                  {0.5, 0.03, 0.42}, tone::pathStone)
                .rotated({0, heading + (count % 3 - 1) * 9.0, 0});
        }
        carried = along - length;
    }
}

void kitchen(Object& house) {
    Object& k = house.child("KitchenFurnishing");
    const double f = kGround;
    // Along the east wall: the range, the sink, cupboards above; an icebox in the south-west corner.
    Object& stove = solid(k, "Stove", "box", {14.5, f + 0.45, -8.2}, {0.9, 0.9, 0.9}, tone::iron);
    shape(stove, "Hob", "box", {0, 0.52, 0}, {1.02, 0.04, 1.02}, palette::steel);
    glowing(shape(stove, "Firebox", "box", {-0.51, -0.15, 0}, {0.02, 0.2, 0.5}, tone::rust),
            {0.5, 0.15, 0.03, 1});
    shape(k, "Flue", "cylinder", {14.7, f + 2.2, -8.2}, {0.18, 2.6, 0.18}, tone::iron);
    shape(k, "Kettle", "sphere", {14.4, f + 1.05, -8.0}, {0.22, 0.2, 0.22}, palette::steel);
    shape(k, "Pot", "cylinder", {14.6, f + 1.02, -8.5}, {0.3, 0.2, 0.3}, tone::rust);
    Object& sink = solid(k, "SinkCounter", "box", {14.6, f + 0.45, -5.6}, {0.8, 0.9, 2.0}, palette::wood);
    shape(sink, "Basin", "box", {-0.05, 0.46, 0}, {0.7, 0.04, 0.3}, tone::porcelain);
    shape(k, "Tap", "cylinder", {14.85, f + 1.05, -5.6}, {0.04, 0.25, 0.04}, palette::steel);
    for (double z : {-8.8, -7.6, -5.6, -4.4})
        shape(k, "WallCupboard", "box", {14.75, f + 1.9, z}, {0.4, 0.7, 1.1}, palette::wood);
    shelves(k, "Pantry Shelves", {5, f, 4.7}, {1.6, 1.8, 0.35}, true);
    solid(k, "Icebox", "box", {6, f + 0.85, -9.5}, {0.9, 1.7, 0.7}, tone::porcelain);
    // The table by the south wall, laid as if someone left in a hurry.
    table(k, "Table", {10.5, f, -8.4}, {1.8, 0.78, 0.9}, palette::wood);
    chair(k, "Chair West", {9.3, f, -8.4}, 90);
    chair(k, "Chair East", {11.7, f, -8.4}, -90);
    chair(k, "Chair Knocked", {10.2, f + 0.22, -7.2}, 20, 90);
    for (double x : {10.0, 11.0})
        shape(k, "Plate", "cylinder", {x, f + 0.79, -8.4}, {0.26, 0.02, 0.26}, tone::porcelain);
    shape(k, "Bottle", "cylinder", {10.5, f + 0.9, -8.7}, {0.08, 0.25, 0.08}, {0.08, 0.16, 0.1, 1});
    for (double x : {8.0, 8.5, 9.0})
        shape(k, "HangingPan", "cylinder", {x, f + 1.8, -9.86}, {0.3, 0.03, 0.3}, tone::iron)
            .rotated({90, 0, 0});
    flickeringLamp(k, "Kitchen Lamp", {10.5, f + 2.6, -8.4}, 0.35, 6, 0);
    cobweb(k, "Cobweb", {14.8, f + 3.3, -9.8}, 45);
}

// Chapter 2's cell behind the back corridor and the utility room by the yard door.
void backRooms(Object& house) {
    Object& b = house.child("BackRoomFurnishing");
    const double f = kGround;
    chain(b, "CellB Chain", {-14.88, f + 2.2, 8.2}, 1.2);
    chain(b, "CellB Chain 2", {-14.88, f + 2.2, 7.2}, 1.0);
    shape(b, "CellB Straw", "box", {-12.6, f + 0.01, 9.3}, {1.4, 0.02, 1.0}, tone::straw);
    cobweb(b, "CellB Cobweb", {-14.8, f + 3.3, 9.8}, 135);
    shape(b, "Washtub", "cylinder", {11.7, f + 0.25, 9.3}, {0.7, 0.5, 0.7}, palette::steel);
    Object& mop = b.child("Mop").at({11.3, f, 6.5});
    shape(mop, "Handle", "cylinder", {0, 0.7, 0}, {0.04, 1.4, 0.04}, palette::wood).rotated({0, 0, 8});
    shape(mop, "Head", "box", {0, 0.06, 0}, {0.25, 0.12, 0.12}, tone::linen);
}

void hallAndLivingRooms(Object& house) {
    Object& g = house.child("RoomFurnishing");
    const double f = kGround;
    picture(g, "Hall Portrait", {-2.88, f + 1.8, 1.5}, {0.04, 0.8, 0.6}, tone::faded);
    picture(g, "Hall Landscape", {2.88, f + 1.7, -1.5}, {0.04, 0.5, 0.9}, {0.1, 0.14, 0.1, 1});
    Object& stand = g.child("CoatStand").at({-2.5, f, -9.4});
    shape(stand, "Pole", "cylinder", {0, 0.9, 0}, {0.06, 1.8, 0.06}, palette::wood);
    shape(stand, "Coat", "capsule", {0.1, 1.3, 0}, {0.3, 0.4, 0.2}, palette::cloth);
    // The living room: a bookcase by the dining doors, a side table at the armchair, a picture.
    Object& bookcase = solid(g, "Bookcase", "box", {-5.5, f + 1, -1.35}, {1.6, 2, 0.4}, palette::wood);
    for (int i = 0; i < 4; ++i)
        shape(bookcase, "Books", "box", {0, -0.35 + 0.22 * i, -0.3}, {0.9, 0.08, 0.5},
              i % 2 ? tone::faded : tone::rust);
    table(g, "Side Table", {-14.4, f, -1.8}, {0.5, 0.6, 0.5}, palette::wood);
    shape(g, "Candle", "cylinder", {-14.4, f + 0.68, -1.8}, {0.05, 0.15, 0.05}, tone::linen);
    picture(g, "Living Painting", {-8, f + 1.8, -9.88}, {1.2, 0.8, 0.04}, {0.16, 0.1, 0.08, 1});
    cobweb(g, "Living Cobweb", {-3.2, f + 3.3, -9.8}, -45);
    // The dining room: the table and its chairs west of the doors' line, a sideboard.
    table(g, "Dining Table", {-12, f, 2}, {2.2, 0.78, 1.0}, palette::wood);
    for (double x : {-12.7, -11.3}) {
        chair(g, "Dining Chair", {x, f, 1.2}, 0);
        chair(g, "Dining Chair", {x, f, 2.8}, 180);
    }
    shape(g, "Candlestick", "cylinder", {-12, f + 0.9, 2}, {0.06, 0.25, 0.06}, palette::brass);
    solid(g, "Sideboard", "box", {-14.7, f + 0.45, 2}, {0.5, 0.9, 1.6}, palette::wood);
    picture(g, "Dining Portrait", {-14.88, f + 1.9, 2}, {0.04, 0.7, 0.5}, tone::faded);
    cobweb(g, "Dining Cobweb", {-14.8, f + 3.3, 4.8}, 135);
}

void cellar(Object& house) {
    Object& c = house.child("CellarFurnishing");
    const double f = kCellar;
    // The storeroom: barrels and crates stacked in its corners, chains from the beams.
    barrel(c, "Barrel West", {-1.4, f, 1.4}, true);
    barrel(c, "Barrel West 2", {-1.4, f, 0.6}, true);
    barrel(c, "Barrel Lying", {-0.7, f - 0.15, 1.6}, false);
    crate(c, "Stacked Crate", {10.4, f, -9.4}, 0.8);
    crate(c, "Stacked Crate Top", {10.4, f + 0.8, -9.4}, 0.6);
    crate(c, "Crate By Stairs", {10.5, f, 1.4}, 0.7);
    chain(c, "Beam Chain", {5, f + 3.9, -4}, 1.3);
    chain(c, "Beam Chain 2", {8, f + 3.9, -6}, 0.9);
    flickeringLamp(c, "StairFoot Lamp", {9, f + 2.8, 4}, 0.3, 6, 2.3);
    cobweb(c, "Storeroom Cobweb", {10.8, f + 3.7, -9.8}, 45);
    // The jail room: shackles on the wall by the cell, a slop bucket, straw on the flags.
    chain(c, "Wall Chain", {-4, f + 2.4, -0.12}, 1.1);
    chain(c, "Wall Chain 2", {-5, f + 2.4, -0.12}, 1.1);
    shape(c, "Jail Straw", "box", {-3, f + 0.01, -8.5}, {1.4, 0.02, 1.0}, tone::straw);
    shape(c, "Slop Bucket", "cylinder", {-2.5, f + 0.18, -9.4}, {0.35, 0.36, 0.35}, tone::rust);
    cobweb(c, "Jail Cobweb", {-14.8, f + 3.7, -9.8}, 45);
    // Cell A: a chain on its east wall, straw by the door, a tin cup.
    chain(c, "Cell Chain", {-8.12, f + 2.2, 2}, 1.2);
    shape(c, "Cell Straw", "box", {-13.5, f + 0.01, 1.2}, {1.2, 0.02, 1.0}, tone::straw);
    shape(c, "Tin Cup", "cylinder", {-13, f + 0.05, 1.6}, {0.1, 0.1, 0.1}, palette::steel);
    cobweb(c, "Cell Cobweb", {-14.8, f + 3.7, 9.8}, 135);
}

void upstairs(Object& house) {
    Object& u = house.child("UpstairsFurnishing");
    const double f = kUpper;
    // The kid's bedroom: a small bed by the west wall, toys in a corner, a picture.
    bed(u, "Kids Bed", {-13.9, f, -0.1}, {1.0, 0, 1.9}, false, tone::blanket);
    shape(u, "Teddy", "sphere", {-10.2, f + 0.18, -9.5}, {0.3, 0.36, 0.26}, {0.3, 0.2, 0.12, 1});
    for (int i = 0; i < 3; ++i)
        shape(u, "Block", "box", {-9.4 + 0.25 * i, f + 0.08, -9.3 + 0.1 * i}, {0.16, 0.16, 0.16},
              i % 2 ? tone::rust : tone::blanket);
    shape(u, "Kids Rug", "box", {-10, f + 0.01, -5}, {2.0, 0.02, 1.4}, {0.2, 0.12, 0.16, 1});
    picture(u, "Kids Drawing", {-4.12, f + 1.5, -5}, {0.04, 0.5, 0.7}, {0.35, 0.33, 0.28, 1});
    // The bathroom: a tub along the south wall, a basin and its mirror.
    Object& tub = solid(u, "Bathtub", "box", {0, f + 0.3, -9.45}, {1.8, 0.6, 0.8}, tone::porcelain);
    shape(tub, "Water", "box", {0, 0.45, 0}, {0.9, 0.05, 0.8}, {0.05, 0.07, 0.06, 1});
    shape(u, "Basin", "box", {-3.7, f + 0.85, -4}, {0.4, 0.15, 0.5}, tone::porcelain);
    shape(u, "Mirror", "box", {-3.88, f + 1.6, -4}, {0.02, 0.6, 0.45}, {0.15, 0.17, 0.18, 1});
    // The master bedroom: a bedside table and a rug by the sleeper's bed, a picture over the door wall.
    table(u, "Bedside Table", {10.6, f, -6.8}, {0.45, 0.55, 0.45}, palette::wood);
    shape(u, "Bedroom Rug", "box", {9, f + 0.01, -3.9}, {2.2, 0.02, 1.0}, {0.22, 0.06, 0.06, 1});
    picture(u, "Bedroom Portrait", {4.12, f + 1.8, -6}, {0.04, 0.8, 0.6}, tone::faded);
    // The corridor.
    flickeringLamp(u, "Corridor Flicker", {-9, f + 2.9, 3}, 0.25, 6, 4.7);
    cobweb(u, "Corridor Cobweb", {-14.8, f + 3.3, 1.2}, 135);
}

} // namespace

void furnishHouse(Object& house) {
    kitchen(house);
    hallAndLivingRooms(house);
    backRooms(house);
    cellar(house);
    upstairs(house);
}

void furnishGrounds(Object& grounds) {
    Object& g = grounds.child("GroundsFurnishing");
    const double f = kGround;
    // The dog's corner of the yard: straw and bowls by the kennel, a chain to its post, bales by the wall.
    shape(g, "Kennel Straw", "box", {11.6, f + 0.01, 21.8}, {1.4, 0.02, 1.8}, tone::straw);
    shape(g, "Kennel Straw 2", "box", {8.8, f + 0.01, 23.2}, {1.0, 0.02, 0.8}, tone::straw);
    shape(g, "Food Bowl", "cylinder", {8.7, f + 0.04, 21.6}, {0.3, 0.08, 0.3}, tone::rust);
    shape(g, "Water Bowl", "cylinder", {8.9, f + 0.04, 22.2}, {0.3, 0.08, 0.3}, palette::steel);
    shape(g, "Bone", "capsule", {7.8, f + 0.04, 20.6}, {0.06, 0.12, 0.06}, tone::linen).rotated({90, 30, 0});
    shape(g, "Kennel Chain", "box", {10, f + 0.03, 21.75}, {0.03, 0.03, 1.5}, tone::rust);
    for (int i = 0; i < 2; ++i)
        shape(g, "Hay Bale", "box", {-13.5, f + 0.3 + 0.6 * i, 11.2}, {1.2, 0.6, 0.7}, tone::straw);
    shape(g, "Yard Bucket", "cylinder", {-12.2, f + 0.18, 11}, {0.35, 0.36, 0.35}, tone::rust);
}

void lightTheWayToTheFirstKey(Object& parent) {
    Object& g = parent.child("WayToTheFirstKey");
    const double f = kGround;
    // The lantern is the goal: its glass burns bright enough to show through the fog from across the garden,
    // a faint halo round it, and its light washes the shed's front and the key below. Garden lights on a
    // path of pale stones run from the start, bending right, to it.
    Object& lantern = g.child("Shed Lantern").at({13.85, f + 1.9, -21.6});
    glowing(shape(lantern, "Glass", "box", {0, 0, 0}, {0.22, 0.34, 0.22}, tone::bulb), tone::beacon);
    shape(lantern, "Cap", "box", {0, 0.2, 0}, {0.28, 0.05, 0.28}, tone::iron);
    glowing(shape(lantern, "Halo", "sphere", {-0.1, 0, 0}, {0.9, 0.9, 0.9}, tone::halo), tone::haloGlow);
    Json& light = lantern.child("Light").at({-0.5, -0.3, 0.3}).add("Light");
    light["color"] = rgba(tone::lampLight);
    light["intensity"] = num(2.2);
    light["range"] = num(8);
    const std::vector<Vec3> trail = {
        {-0.5, f, -20.2}, {2.5, f, -19}, {6, f, -18.8}, {9.3, f, -19.5}, {12, f, -20.3}};
    std::vector<Vec3> way = {{-2, f, -23.2}};
    way.insert(way.end(), trail.begin(), trail.end());
    way.push_back({13, f, -21.5});
    stonePath(g, "Garden Path", way);
    int index = 1;
    for (const Vec3& at : trail) {
        // Off the path's edge, so the light falls on the stones and the player walks past the post.
        Object& post = g.child("Garden Light " + std::to_string(index++)).at({at.x, at.y, at.z + 0.7});
        shape(post, "Post", "cylinder", {0, 0.35, 0}, {0.07, 0.7, 0.07}, tone::iron);
        glowing(shape(post, "Glass", "box", {0, 0.78, 0}, {0.13, 0.17, 0.13}, tone::bulb), tone::gardenGlow);
        shape(post, "Cap", "box", {0, 0.89, 0}, {0.17, 0.04, 0.17}, tone::iron);
        Json& pool = post.child("Light").at({0, 0.7, -0.3}).add("Light");
        pool["color"] = rgba(tone::lampLight);
        pool["intensity"] = num(0.7);
        pool["range"] = num(3.5);
    }
}

void buildRoomAmbience(SceneBuilder& scene, const Object& player) {
    Object& root = scene.root("RoomAmbience");
    struct Room {
        const char* name;
        Vec3 center;
        Vec3 size;
        const char* clip;
        double volume;
        double pitch;
    };
    const Room rooms[] = {
        {"Kitchen", {9, kGround + 1.4, -2.5}, {12, 3.2, 15}, "fire_crackle", 0.3, 1.0},
        {"Cellar", {-2, kCellar + 1.8, 0}, {26, 4, 20}, "ambient_drone", 0.35, 0.6},
    };
    for (const Room& room : rooms) {
        Object& o = root.child(room.name).at(room.center);
        Json& source = o.add("AudioSource");
        source["enabled"] = false;
        source["clip"] = room.clip;
        source["loop"] = true;
        source["volume"] = num(room.volume);
        source["pitch"] = num(room.pitch);
        Json& ambience = o.add("RoomAmbience");
        ambience["sound"] = o.id();
        ambience["player"] = player.id();
        ambience["size"] = vec(room.size);
    }
}

} // namespace scene_author
