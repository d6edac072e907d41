#pragma once

#include "engine/render/gl/MeshData.h"

#include <epoxy/gl.h>

namespace engine::render {

// A mesh in GPU buffers with its vertex array. The per-instance attributes (locations 2 to 7) read from a
// shared instance buffer, pointed at each batch's first instance before it draws: GL 3.3 has no base
// instance.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& mesh);
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&&) = delete;
    GpuMesh(const GpuMesh&) = delete;

    // Binds the vertex array, pointing its instance attributes at `instanceBuffer` from byte `offset`.
    void bind(GLuint instanceBuffer, GLintptr offset) const;
    void drawInstances(GLsizei count) const;
    float radius() const { return radius_; }

private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
    float radius_ = 0.0f;
};

// What each instance of a lit mesh carries, as the lit shader reads it.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec3 emission;
};

} // namespace engine::render
