#pragma once

#include "SceneBuilder.h"

#include <string_view>
#include <vector>

namespace scene_author {

// The house's surfaces. The textures (tools/texture-gen) are shades of grey the colour tints, rust aside,
// so a room's colour stays what it is here; every scene built with these helpers shares them.
namespace textures {
inline constexpr std::string_view wood = "wood.png";
inline constexpr std::string_view plaster = "plaster.png";
inline constexpr std::string_view wallpaper = "wallpaper.png";
inline constexpr std::string_view tiles = "tiles.png";
inline constexpr std::string_view concrete = "concrete.png";
inline constexpr std::string_view rust = "rust.png";
} // namespace textures

namespace palette {
inline constexpr Color plaster{0.14, 0.13, 0.14, 1.0, textures::plaster};
inline constexpr Color wallpaper{0.17, 0.13, 0.1, 1.0, textures::wallpaper};
inline constexpr Color tiles{0.2, 0.21, 0.2, 1.0, textures::tiles};
inline constexpr Color floorboards{0.1, 0.08, 0.07, 1.0, textures::wood};
inline constexpr Color stone{0.09, 0.09, 0.1, 1.0, textures::concrete}; // the cellar and the jail
inline constexpr Color ceiling{0.11, 0.1, 0.1, 1.0, textures::plaster};
inline constexpr Color grass{0.08, 0.12, 0.055, 1.0, textures::concrete};
inline constexpr Color gravel{0.12, 0.11, 0.1, 1.0, textures::concrete};
inline constexpr Color fence{0.16, 0.11, 0.07, 1.0, textures::wood};
inline constexpr Color wood{0.25, 0.16, 0.09, 1.0, textures::wood};
// Every bar, gate, bucket and chain in the house has long gone to rust.
inline constexpr Color steel{0.2, 0.21, 0.23, 1.0, textures::rust};
inline constexpr Color brass{0.55, 0.42, 0.15, 1.0};
inline constexpr Color gold{0.9, 0.7, 0.2, 1.0};
inline constexpr Color cloth{0.3, 0.22, 0.2, 1.0};
inline constexpr Color skin{0.45, 0.38, 0.33, 1.0};
inline constexpr Color dark{0.04, 0.04, 0.04, 1.0};
} // namespace palette

// A renderer's material of this colour, with its texture when it has one.
Json material(Color color);
// A solid, rendered box: the object is scaled to `size` and carries a unit box collider.
Object& box(Object& parent, const std::string& name, Vec3 center, Vec3 size, Color color,
            bool collider = true);
// A rendered shape without a collider (decor, figures).
Object& shape(Object& parent, const std::string& name, const std::string& mesh, Vec3 center, Vec3 size,
              Color color);
// An invisible trigger volume on the IgnoreRaycast layer, so the look ray passes through it.
Object& volume(Object& parent, const std::string& name, Vec3 center, Vec3 size);
// The mood of a house on its root: a near-black ambient and a cold fog that swallows a room beyond the
// torch's reach, so only what the player lights stands out. The fog ends far enough out that a lamp across
// a garden still shows as a glow: past its end a surface is the fog's colour, however bright.
void houseMood(Object& root);

// A gap in a wall: `at` is the centre along the wall, `sill` the height of its bottom above the floor.
struct Opening {
    double at = 0.0;
    double width = 1.2;
    double height = 2.2;
    double sill = 0.0;
};

struct WallSpan {
    double from = 0.0; // along the wall
    double to = 0.0;
    double floor = 0.0; // y of the bottom
    double height = 3.5;
    std::vector<Opening> openings;
    double thickness = 0.2;
    Color color = palette::plaster;
};

// A wall on the line z = `z` from x `from` to `to`, split around its openings (a lintel above each).
void wallAlongX(Object& parent, const std::string& name, double z, const WallSpan& span);
// A wall on the line x = `x` from z `from` to `to`.
void wallAlongZ(Object& parent, const std::string& name, double x, const WallSpan& span);

WallSpan span(double from, double to, double floor, double height, std::vector<Opening> openings = {},
              Color color = palette::plaster);

// The wall opening of a door of 1.2 m with its frame: a walker clears the posts.
inline constexpr double kDoorGap = 1.4;
Opening doorGap(double at);

// A horizontal slab whose top is at `top`.
void slab(Object& parent, const std::string& name, double x0, double x1, double z0, double z1, double top,
          Color color, double thickness = 0.1);

// Weak, warm and short-ranged, so the torch does most of the seeing.
void lamp(Object& parent, const std::string& name, Vec3 at, double intensity = 0.6, double range = 7.0);

// A flight of solid steps: each step is a box from `bottom` up to its tread. `start` is the foot of the
// first step (its tread at start.y + rise), the flight climbing along `direction` (+1/-1 on x or z).
struct Flight {
    Vec3 start;
    int stepsCount = 8;
    double rise = 0.25;
    double run = 0.3;
    double width = 1.4;
    bool alongX = true;
    int direction = 1;
    double bottom = 0.0;
};
void stairs(Object& parent, const std::string& name, const Flight& flight, Color color);

} // namespace scene_author
