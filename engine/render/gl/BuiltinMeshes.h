#pragma once

#include "engine/render/gl/MeshData.h"
#include "engine/render/gl/RenderFrame.h"

namespace engine::render {

// The unit shapes of BuiltinMesh, built on the CPU once and uploaded by the renderer.
MeshData buildBuiltinMesh(BuiltinMesh shape);

// The radius of a sphere around the origin that holds every vertex, for culling.
float boundingRadius(const MeshData& mesh);

} // namespace engine::render
