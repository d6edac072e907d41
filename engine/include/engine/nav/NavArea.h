#pragma once

#include <string_view>

namespace engine {

// Navigation areas by index. An area mask has bit i set for area i; the mesh carries areas 0..15.
struct NavArea {
    static constexpr int walkable = 0;
    static constexpr int notWalkable = 1; // never becomes mesh: a box with it is a solid, unwalkable block
    static constexpr int jump = 2;
    static constexpr int door = 3; // a doorway's floor: passable only while its door is open
    static constexpr int count = 16;
    static constexpr int allAreas = -1;

    // "Walkable", "Not Walkable", "Jump", "Door"; -1 for any other name.
    static int fromName(std::string_view name);
    static constexpr int maskOf(int area) { return 1 << area; }
};

} // namespace engine
