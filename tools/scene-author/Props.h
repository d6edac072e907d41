#pragma once

#include "SceneBuilder.h"

namespace scene_author {

// A key the key prompt takes: tag "key1" and exactly one box collider (taking it disables that collider).
Object& key(Object& parent, const std::string& name, Vec3 position, bool active = true);
// One of the golden keys: all share the name the game recognises them by, lie frozen until picked up,
// and are taken with the pick-up prompt first.
Object& goldenKey(Object& parent, Vec3 position, bool active);
Object& decoyKey(Object& parent, const std::string& name, Vec3 position);
// Something the pick-up prompt carries, with a rigid body to drop it again.
Object& pickUp(Object& parent, const std::string& name, Vec3 position, Vec3 size, Color color);
// Something the hit prompt pushes.
Object& hittable(Object& parent, const std::string& name, Vec3 position, Vec3 size, Color color);
// A crate the break prompt replaces by a broken template.
Object& breakable(Object& parent, const std::string& name, Vec3 position);

// The broken templates put in place of a broken object, written as prefabs.
std::string crateDebrisPrefab();
std::string potDebrisPrefab();

inline constexpr const char* kCrateDebris = "CrateDebris";
inline constexpr const char* kPotDebris = "PotDebris";

} // namespace scene_author
