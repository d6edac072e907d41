#pragma once

#include "Geometry.h"
#include "SceneBuilder.h"

namespace scene_author {

// Clip names the game plays on every door.
inline constexpr const char* kOpenClip = "Open All";
inline constexpr const char* kCloseClip = "Close All";
inline constexpr const char* kHalfOpenClip = "Open half Jdoor";

// A doorway lets walkers through once its leaf has turned this far; the half-open leaf stays below it.
inline constexpr double kNavOpenAngle = 60.0;
inline constexpr double kHalfOpenAngle = 30.0;
static_assert(kHalfOpenAngle < kNavOpenAngle, "a half-open door must keep its doorway shut");

// Bits of a navigation agent's `areaMask`: every area, and the floor of a doorway (the engine's area 3).
inline constexpr int kAllAreas = -1;
inline constexpr int kDoorwayArea = 1 << 3;

struct DoorPlan {
    std::string name;
    std::string tag = "Untagged";
    Vec3 position;        // the doorway's centre on its floor
    double yaw = 0.0;     // 0: the wall runs along x; 90: along z
    double width = 1.2;   // of the leaf
    double height = 2.4;  // a walker and its step-up fit under the lintel
    double swing = -95.0; // hinge angle when open; negative swings the leaf toward the doorway's +z
    bool halfOpen = false;
    // False for the doors of the dog's yard: their doorways stay shut to walkers however the leaf stands,
    // so the yard's navigation is an island the dog never leaves by walking.
    bool walkersPass = true;
    Color color = palette::wood;
};

// A doorway with its frame and one hinged leaf. The returned hinge is the door the game addresses: it
// carries the tag, the leaf's collider (so the look ray reads the door's own tag) and the animation player
// whose clips turn it. Its parent is the navigation doorway, open to walkers while the hinge is turned past
// kNavOpenAngle. The opening in the wall must be the leaf's width plus 0.2.
Object& door(Object& parent, const DoorPlan& plan);

// Two leaves meeting in the middle; returns {left, right} hinges.
std::pair<Object*, Object*> doubleDoor(Object& parent, const DoorPlan& plan);

// A clip turning `path`'s local rotation about y from `from` to `to` degrees in `seconds`.
Json hingeClip(const std::string& name, const std::string& path, double from, double to, double seconds);

} // namespace scene_author
