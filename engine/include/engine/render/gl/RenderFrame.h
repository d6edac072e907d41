#pragma once

#include "engine/render/gl/TextureId.h"
#include "engine/render/gl/UiDrawList.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::render {

// The renderer's unit shapes, laid out as scene data expects them: the box and sphere one unit across, the
// capsule and cylinder two units tall and one across, the plane 10 x 10 on XZ facing +Y, the quad 1 x 1 on
// XY facing -Z.
enum class BuiltinMesh : std::uint32_t { Box, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr std::uint32_t kBuiltinMeshCount = 6;

// A mesh the renderer can draw: a built-in shape, or one uploaded with GlRenderer::createMesh.
struct MeshId {
    std::uint32_t value = 0;
    static constexpr MeshId of(BuiltinMesh shape) { return {static_cast<std::uint32_t>(shape)}; }
    friend bool operator==(MeshId, MeshId) = default;
};

// Colours in this file are linear; emission is added after lighting and may go above 1.
struct MeshDraw {
    MeshId mesh;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};
    std::uint32_t layerBit = 1; // one bit; a camera draws it when its culling mask has the bit
    // A tiling picture the colour is multiplied by, laid on each face in metres (one picture to
    // kSurfaceTextureMetres); none: the plain colour.
    TextureId texture{};
};

inline constexpr float kSurfaceTextureMetres = 2.0f;

struct PointLight {
    glm::vec3 position{0.0f};
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float rangeMetres = 10.0f; // the light reaches zero at this distance
};

// A cone of light. The torch is one of these; "off" is not drawing it, a dying torch a low intensity.
struct SpotLight {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float rangeMetres = 15.0f;
    float coneDegrees = 60.0f; // full angle of the cone
    float softEdge01 = 0.3f;   // the share of the cone's half-angle over which the edge fades out
};

// A camera-facing round dot of a particle burst.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
    float sizeMetres = 0.1f;
};

struct Fog {
    glm::vec3 color{0.0f}; // black fogs into darkness
    float startMetres = 4.0f;
    float endMetres = 20.0f;
};

// A viewpoint. view and projection are OpenGL matrices (eye looks down -Z, clip depth in [-1, 1]); a view
// matrix that mirrors the world (negative determinant) is fine: the renderer flips its front faces to suit.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::uint32_t cullingMask = 0xffffffffu;
    TextureId target; // none: the screen; else a render target from GlRenderer::createRenderTarget

    glm::vec3 position() const;
};

// Everything one frame shows, as plain data: the bridge from the scene fills it, the renderer draws it.
// Texture cameras draw first (in order; only those whose target a UiImage of this frame shows), then the
// main camera to the screen, then the UI above it.
struct RenderFrame {
    CameraView camera;
    std::vector<CameraView> textureCameras;
    glm::vec3 ambient{0.02f};
    Fog fog;
    std::vector<MeshDraw> meshes;
    std::vector<PointLight> pointLights; // the nearest kMaxPointLights to each camera are used
    std::vector<SpotLight> spotLights;   // the first kMaxSpotLights are used
    std::vector<Particle> particles;
    UiDrawList ui;

    static constexpr std::size_t kMaxPointLights = 8;
    static constexpr std::size_t kMaxSpotLights = 4;
};

} // namespace engine::render
