#pragma once

#include "engine/render/gl/GlRenderer.h"

#include "GlProgram.h"
#include "GpuMesh.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

// The 3D view of one camera: lit meshes (opaque front to back, then translucent back to front, instanced by
// mesh) and particles, into whatever framebuffer is bound. Opaque surfaces wholly past the fog's end show the
// fog colour alone: they draw after the others in that colour, unlit, or not at all where the view's
// background looks the same.
class ScenePass {
public:
    static std::unique_ptr<ScenePass> create(std::string& error);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    MeshId addMesh(const MeshData& mesh);
    void draw(const RenderFrame& frame, const CameraView& camera, RenderStats& stats);

private:
    struct Batch {
        std::uint32_t mesh;
        GLuint texture;
        GLsizei first;
        GLsizei count;
    };
    struct ParticleInstance {
        glm::vec4 positionSize;
        glm::vec4 color;
    };
    struct Visible {
        std::uint32_t mesh;
        std::uint32_t band; // of depth, in kDepthBandMetres
        GLuint texture;
        float distanceSquared;
        const MeshDraw* draw;
    };

    // The lights of one view as the lit shader takes them.
    struct LightUniforms {
        std::size_t pointCount = 0;
        std::array<glm::vec4, RenderFrame::kMaxPointLights> pointPositionRange{};
        std::array<glm::vec3, RenderFrame::kMaxPointLights> pointColor{};
        std::size_t spotCount = 0;
        std::array<glm::vec4, RenderFrame::kMaxSpotLights> spotPositionRange{};
        std::array<glm::vec4, RenderFrame::kMaxSpotLights> spotDirectionOuter{};
        std::array<glm::vec4, RenderFrame::kMaxSpotLights> spotColorInner{};
    };
    using Frustum = std::array<glm::vec4, 6>;
    static constexpr std::size_t kLitVariants = (RenderFrame::kMaxPointLights + 1) * (RenderFrame::kMaxSpotLights + 1);

    // What one view sets on every program it draws with.
    struct ViewUniforms {
        glm::mat4 viewProjection;
        glm::vec3 cameraPosition;
        const RenderFrame* frame;
    };

    ScenePass() = default;
    void createSurfaceSampling();
    // The lit program for this many lights, built the first time a view needs it; nothing if it fails to
    // build, and `error` says why.
    const GlProgram* litProgram(std::size_t pointCount, std::size_t spotCount, std::string& error);
    void collectVisible(const RenderFrame& frame, const CameraView& camera, const Frustum& frustum);
    void buildBatches();
    void chooseLights(const RenderFrame& frame, const Frustum& frustum, glm::vec3 cameraPosition);
    void uploadView(const GlProgram& program, const ViewUniforms& view) const;
    void uploadLights(const GlProgram& lit) const;
    void drawBatches(std::size_t firstBatch, std::size_t endBatch, RenderStats& stats);
    void drawParticles(const RenderFrame& frame, const CameraView& camera, RenderStats& stats);

    std::array<std::unique_ptr<GlProgram>, kLitVariants> lit_;
    bool litFailed_ = false; // a variant that did not build is not tried again every frame
    std::unique_ptr<GlProgram> fogged_;
    LightUniforms lights_;
    float fullFogMetres_ = 0.0f; // this view's: from here on every surface shows the fog colour alone
    std::unique_ptr<GlProgram> particles_;
    std::vector<GpuMesh> meshes_;
    GLuint instanceBuffer_ = 0;
    GLuint plainTexture_ = 0;   // one white texel: what an untextured surface samples
    GLuint surfaceSampler_ = 0; // tiles and filters every surface texture, whatever its own settings
    GLuint particleArray_ = 0;
    GLuint particleBuffer_ = 0;

    // Scratch kept between frames so a steady scene allocates nothing.
    std::vector<Visible> opaque_;
    std::vector<Visible> inFog_; // opaque, wholly past the fog's end
    std::vector<Visible> translucent_;
    std::vector<MeshInstance> instances_;
    std::vector<Batch> batches_;
    std::size_t inFogBatchStart_ = 0;
    std::size_t translucentBatchStart_ = 0;
    std::vector<const PointLight*> nearestLights_;
    std::vector<ParticleInstance> particleInstances_;
};

} // namespace engine::render
