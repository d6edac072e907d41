#pragma once

#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace scene_check {

// The places of a scene the player must walk up to: objects carrying a tag the game's look ray answers
// (keys, doors, switches, things to pick up) and the objects of its completion points.
std::vector<const engine::GameObject*> placesToReach(const engine::Scene& scene);

// Bakes the scene's mesh as the game does and tells, per place, why the player cannot get there.
// `file` heads every line.
void checkReach(const engine::Scene& scene, const std::string& file, std::vector<std::string>& problems,
                std::vector<std::string>& checked);

} // namespace scene_check
