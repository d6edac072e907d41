#pragma once

#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>

namespace game {

// Switches and buttons glow through their renderer's first material: its colour and its emission both take
// `rgb`, and the material keeps its own alpha. The values are high-intensity colours (above 1, drawn as
// light), not bytes. An object without a renderer stays as it is.
void paintGlow(engine::GameObject& object, glm::vec3 rgb);

} // namespace game
