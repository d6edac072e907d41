#pragma once

#include "SceneBuilder.h"

#include <vector>

namespace scene_author {

inline constexpr Color kSwitchRed{0.35, 0.02, 0.02, 1.0};
inline constexpr Color kSwitchRedGlow{1.6, 0.08, 0.05, 1.0};

// A glow switch: a red, glowing plate in the plane of its wall, its -z face toward the room (`yaw` 0 for a
// wall along x seen from -z, 90 and -90 for walls along z seen from -x and +x). That face carries the
// glyph that shows its state without colour, as on the jail buttons and the indicator lamps.
Object& glowSwitch(Object& parent, const std::string& name, Vec3 position, double yaw, bool active = true);

// Three switches in a row, 0.5 m apart along the wall, named `prefix` + a, b, c.
std::vector<Object*> glowSwitchRow(Object& parent, const std::string& prefix, Vec3 first, Vec3 step,
                                   double yaw, bool active);

// An indicator board with its two lamps (children, dark until lit): {board, lampA, lampB}.
std::vector<Object*> indicatorSet(Object& parent, const std::string& name, Vec3 position, double yaw,
                                  bool active);

// A lock with an "Unlocking" clip, child 0 "open" (hidden) and child 1 "shut" (shown).
Object& lock(Object& parent, const std::string& name, Vec3 position, double yaw);

// A jail button: red, tagged for its prompt.
Object& jailButton(Object& parent, const std::string& name, const std::string& tag, Vec3 position,
                   double yaw);

} // namespace scene_author
