#pragma once

#include "engine/nav/NavBakeInput.h"

namespace engine {

class Scene;

namespace nav {

// Adds the scene's static colliders to a bake: enabled, non-trigger colliders of active objects that no
// non-kinematic rigid body moves. Character controllers, the colliders of objects with a navigation
// agent and those of doors (objects with a doorway and what is below them) are movers, not ground, and are
// left out. Boxes stay solid boxes; spheres and capsules count as
// their bounding boxes; mesh colliders give their triangles (the built-in box mesh a solid box).
void collectStaticColliders(const Scene& scene, NavBakeInput& input);

} // namespace nav
} // namespace engine
