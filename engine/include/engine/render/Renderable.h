#pragma once

#include "engine/render/MeshRef.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {

class MeshRenderer;

// One mesh to draw this frame, as the render model hands it to a renderer. The pointers name data of the
// renderer's component and stay valid until the scene or the renderer's materials change. A mesh file
// with several parts may draw part i with MeshRenderer::materials()[i]; the colours here are the first's.
struct Renderable {
    const MeshRef* mesh = nullptr;
    glm::mat4 localToWorld{1.0f};
    glm::vec4 color{1.0f};                      // the first material's main colour
    glm::vec4 emission{0.0f, 0.0f, 0.0f, 1.0f}; // its "_EmissionColor"
    const std::string* texture = nullptr;       // empty name: untextured
    int layer = 0;
    const MeshRenderer* source = nullptr;
};

} // namespace engine
