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
// mesh) and particles, into whatever framebuffer is bound.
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
        GLsizei first;
        GLsizei count;
    };
    struct ParticleInstance {
        glm::vec4 positionSize;
        glm::vec4 color;
    };
    struct Visible {
        std::uint32_t mesh;
        float distanceSquared;
        const MeshDraw* draw;
    };

    ScenePass() = default;
    void collectVisible(const RenderFrame& frame, const CameraView& camera);
    void buildBatches();
    void setLights(const RenderFrame& frame, const std::array<glm::vec4, 6>& frustum, glm::vec3 cameraPosition);
    void drawBatches(std::size_t firstBatch, std::size_t endBatch, RenderStats& stats);
    void drawParticles(const RenderFrame& frame, const CameraView& camera, RenderStats& stats);

    std::unique_ptr<GlProgram> lit_;
    std::unique_ptr<GlProgram> particles_;
    std::vector<GpuMesh> meshes_;
    GLuint instanceBuffer_ = 0;
    GLuint particleArray_ = 0;
    GLuint particleBuffer_ = 0;

    // Scratch kept between frames so a steady scene allocates nothing.
    std::vector<Visible> opaque_;
    std::vector<Visible> translucent_;
    std::vector<MeshInstance> instances_;
    std::vector<Batch> batches_;
    std::size_t translucentBatchStart_ = 0;
    std::vector<const PointLight*> nearestLights_;
    std::vector<ParticleInstance> particleInstances_;
};

} // namespace engine::render
