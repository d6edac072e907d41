#pragma once

#include "SceneBuilder.h"

#include <array>

namespace scene_author {

inline constexpr std::size_t kDeviceCount = 24;
inline constexpr std::size_t kMusicCount = 12;

// Cameras, figures and props the game addresses by index, and the music sources.
struct Devices {
    std::array<Object*, kDeviceCount> objects{};
    std::array<Object*, kMusicCount> music{};
};

// A camera object whose camera component starts switched off.
Object& cinematicCamera(Object& parent, const std::string& name, Vec3 at, Vec3 rotation);
// A stand-in figure: body, head, no collider (a figure never blocks the look ray), and an animation player
// holding "Laughing" and whatever else it plays.
Object& figure(Object& parent, const std::string& name, Vec3 at, double yaw, Color color);

// Fills the elements that stand outside both chapters, and the placeholders; the chapters fill the rest.
void buildSharedDevices(SceneBuilder& scene, Devices& devices);

} // namespace scene_author
