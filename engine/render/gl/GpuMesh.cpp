/*
 * Uploads a mesh into a vertex and an index buffer and records their layout in a vertex array.
 * Locations 0 and 1 advance per vertex, 2 to 7 per instance. The instance attributes get their
 * source only in bind(), so each drawInstances() must follow a bind() of the same mesh.
 */
#include "GpuMesh.h"

#include "BuiltinMeshes.h"

#include <cstddef>
#include <utility>

namespace engine::render {
namespace {

// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
const void* byteOffset(GLintptr offset) { return reinterpret_cast<const void*>(offset); }

} // namespace

GpuMesh::GpuMesh(const MeshData& mesh)
    : indexCount_(static_cast<GLsizei>(mesh.indices.size())), radius_(boundingRadius(mesh)) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // Bound before the rest, because the attribute layout and the index buffer binding are
    // recorded in whichever vertex array is current.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshData::Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                          byteOffset(offsetof(MeshData::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                          byteOffset(offsetof(MeshData::Vertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    for (GLuint location = 2; location <= 7; ++location) {
        glEnableVertexAttribArray(location);
        // Divisor 1 steps these attributes once per instance: four matrix columns, the colour and
        // the emission.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
}

// Zeroes the source's names, so its destructor returns early and the buffers are deleted once.
GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vertexArray_(std::exchange(other.vertexArray_, 0)), vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      indexBuffer_(std::exchange(other.indexBuffer_, 0)), indexCount_(other.indexCount_), radius_(other.radius_) {}

GpuMesh::~GpuMesh() {
    if (!vertexArray_) return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GpuMesh::bind(GLuint instanceBuffer, GLintptr offset) const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei stride = sizeof(MeshInstance);
    // A mat4 attribute takes one location per column: column 2 goes to location 4, 32 bytes into
    // the instance.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              byteOffset(offset + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offset + offsetof(MeshInstance, color)));
    glVertexAttribPointer(7, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offset + offsetof(MeshInstance, emission)));
}

void GpuMesh::drawInstances(GLsizei count) const {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

} // namespace engine::render
