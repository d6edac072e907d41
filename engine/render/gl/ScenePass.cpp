#include "ScenePass.h"

#include "BuiltinMeshes.h"
#include "ShaderSources.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::render {
namespace {

using Frustum = std::array<glm::vec4, 6>;

// The six planes of a view-projection matrix, pointing inwards (Gribb and Hartmann).
Frustum frustumOf(const glm::mat4& viewProjection) {
    const glm::mat4 m = glm::transpose(viewProjection);
    Frustum planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    return planes;
}

bool sphereVisible(const Frustum& frustum, glm::vec3 centre, float radius) {
    for (const glm::vec4& plane : frustum)
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    return true;
}

float largestScale(const glm::mat4& model) {
    return std::sqrt(std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                               glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                               glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))}));
}

} // namespace

std::unique_ptr<ScenePass> ScenePass::create(std::string& error) {
    auto pass = std::unique_ptr<ScenePass>(new ScenePass);
    pass->lit_ = GlProgram::build("lit", shaders::kLitVertex, shaders::kLitFragment, error);
    if (!pass->lit_) return nullptr;
    pass->particles_ = GlProgram::build("particles", shaders::kParticleVertex, shaders::kParticleFragment, error);
    if (!pass->particles_) return nullptr;

    glGenBuffers(1, &pass->instanceBuffer_);
    for (std::uint32_t shape = 0; shape < kBuiltinMeshCount; ++shape)
        pass->addMesh(buildBuiltinMesh(static_cast<BuiltinMesh>(shape)));

    glGenVertexArrays(1, &pass->particleArray_);
    glGenBuffers(1, &pass->particleBuffer_);
    glBindVertexArray(pass->particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pass->particleBuffer_);
    for (GLuint location = 0; location < 2; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<const void*>(location * sizeof(glm::vec4)));
    }
    glBindVertexArray(0);
    return pass;
}

ScenePass::~ScenePass() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &particleArray_);
}

MeshId ScenePass::addMesh(const MeshData& mesh) {
    meshes_.emplace_back(mesh);
    return MeshId{static_cast<std::uint32_t>(meshes_.size() - 1)};
}

void ScenePass::draw(const RenderFrame& frame, const CameraView& camera, RenderStats& stats) {
    const glm::vec3 cameraPosition = camera.position();
    collectVisible(frame, camera);
    buildBatches();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A view that mirrors the world turns every outward face clockwise on screen.
    glFrontFace(glm::determinant(glm::mat3(camera.view)) < 0.0f ? GL_CW : GL_CCW);

    lit_->use();
    glUniformMatrix4fv(lit_->uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(camera.projection * camera.view));
    glUniform3fv(lit_->uniform("uCameraPosition"), 1, glm::value_ptr(cameraPosition));
    glUniform3fv(lit_->uniform("uAmbient"), 1, glm::value_ptr(frame.ambient));
    glUniform3fv(lit_->uniform("uFogColor"), 1, glm::value_ptr(frame.fog.color));
    glUniform2f(lit_->uniform("uFogRange"), frame.fog.startMetres, frame.fog.endMetres);
    setLights(frame, frustumOf(camera.projection * camera.view), cameraPosition);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW); // orphan last frame's copy
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawBatches(0, translucentBatchStart_, stats);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawBatches(translucentBatchStart_, batches_.size(), stats);
    drawParticles(frame, camera, stats);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void ScenePass::collectVisible(const RenderFrame& frame, const CameraView& camera) {
    opaque_.clear();
    translucent_.clear();
    const Frustum frustum = frustumOf(camera.projection * camera.view);
    const glm::vec3 eye = camera.position();
    for (const MeshDraw& draw : frame.meshes) {
        if ((draw.layerBit & camera.cullingMask) == 0 || draw.mesh.value >= meshes_.size()) continue;
        if (draw.color.a <= 0.0f) continue;
        const glm::vec3 centre(draw.model[3]);
        if (!sphereVisible(frustum, centre, meshes_[draw.mesh.value].radius() * largestScale(draw.model))) continue;
        const glm::vec3 offset = centre - eye;
        const Visible visible{draw.mesh.value, glm::dot(offset, offset), &draw};
        (draw.color.a >= 1.0f ? opaque_ : translucent_).push_back(visible);
    }
    // Opaque: grouped by mesh, near first so the depth test rejects hidden pixels before shading them.
    std::sort(opaque_.begin(), opaque_.end(), [](const Visible& a, const Visible& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.distanceSquared < b.distanceSquared;
    });
    std::sort(translucent_.begin(), translucent_.end(),
              [](const Visible& a, const Visible& b) { return a.distanceSquared > b.distanceSquared; });
}

void ScenePass::buildBatches() {
    instances_.clear();
    batches_.clear();
    auto append = [this](const std::vector<Visible>& visible) {
        const std::size_t segmentStart = batches_.size();
        for (const Visible& v : visible) {
            if (batches_.size() == segmentStart || batches_.back().mesh != v.mesh)
                batches_.push_back({v.mesh, static_cast<GLsizei>(instances_.size()), 0});
            ++batches_.back().count;
            instances_.push_back({v.draw->model, v.draw->color, v.draw->emission});
        }
    };
    append(opaque_);
    translucentBatchStart_ = batches_.size();
    append(translucent_);
}

void ScenePass::setLights(const RenderFrame& frame, const Frustum& frustum, glm::vec3 cameraPosition) {
    // Every light costs every pixel, so only those that reach into the view count, nearest reach first.
    nearestLights_.clear();
    for (const PointLight& light : frame.pointLights)
        if (light.intensity > 0.0f && light.rangeMetres > 0.0f &&
            sphereVisible(frustum, light.position, light.rangeMetres))
            nearestLights_.push_back(&light);
    auto reachGap = [cameraPosition](const PointLight* light) {
        return glm::distance(light->position, cameraPosition) - light->rangeMetres;
    };
    const std::size_t pointCount = std::min(nearestLights_.size(), RenderFrame::kMaxPointLights);
    std::partial_sort(nearestLights_.begin(), nearestLights_.begin() + static_cast<std::ptrdiff_t>(pointCount),
                      nearestLights_.end(),
                      [&](const PointLight* a, const PointLight* b) { return reachGap(a) < reachGap(b); });

    std::array<glm::vec4, RenderFrame::kMaxPointLights> pointPositionRange{};
    std::array<glm::vec3, RenderFrame::kMaxPointLights> pointColor{};
    for (std::size_t i = 0; i < pointCount; ++i) {
        pointPositionRange[i] = glm::vec4(nearestLights_[i]->position, nearestLights_[i]->rangeMetres);
        pointColor[i] = nearestLights_[i]->color * nearestLights_[i]->intensity;
    }
    glUniform1i(lit_->uniform("uPointCount"), static_cast<GLint>(pointCount));
    glUniform4fv(lit_->uniform("uPointPositionRange"), static_cast<GLsizei>(pointCount),
                 glm::value_ptr(pointPositionRange[0]));
    glUniform3fv(lit_->uniform("uPointColor"), static_cast<GLsizei>(pointCount), glm::value_ptr(pointColor[0]));

    std::array<glm::vec4, RenderFrame::kMaxSpotLights> spotPositionRange{};
    std::array<glm::vec4, RenderFrame::kMaxSpotLights> spotDirectionOuter{};
    std::array<glm::vec4, RenderFrame::kMaxSpotLights> spotColorInner{};
    std::size_t spotCount = 0;
    for (const SpotLight& spot : frame.spotLights) {
        if (spotCount == RenderFrame::kMaxSpotLights) break;
        if (spot.intensity <= 0.0f || spot.rangeMetres <= 0.0f || glm::length(spot.direction) <= 0.0f ||
            !sphereVisible(frustum, spot.position, spot.rangeMetres))
            continue;
        const float halfAngle = glm::radians(std::clamp(spot.coneDegrees, 1.0f, 179.0f)) * 0.5f;
        const float soft = std::clamp(spot.softEdge01, 0.01f, 1.0f);
        spotPositionRange[spotCount] = glm::vec4(spot.position, spot.rangeMetres);
        spotDirectionOuter[spotCount] = glm::vec4(glm::normalize(spot.direction), std::cos(halfAngle));
        spotColorInner[spotCount] = glm::vec4(spot.color * spot.intensity, std::cos(halfAngle * (1.0f - soft)));
        ++spotCount;
    }
    glUniform1i(lit_->uniform("uSpotCount"), static_cast<GLint>(spotCount));
    const auto spots = static_cast<GLsizei>(spotCount);
    glUniform4fv(lit_->uniform("uSpotPositionRange"), spots, glm::value_ptr(spotPositionRange[0]));
    glUniform4fv(lit_->uniform("uSpotDirectionOuter"), spots, glm::value_ptr(spotDirectionOuter[0]));
    glUniform4fv(lit_->uniform("uSpotColorInner"), spots, glm::value_ptr(spotColorInner[0]));
}

void ScenePass::drawBatches(std::size_t firstBatch, std::size_t endBatch, RenderStats& stats) {
    for (std::size_t b = firstBatch; b < endBatch; ++b) {
        const Batch& batch = batches_[b];
        const GpuMesh& mesh = meshes_[batch.mesh];
        mesh.bind(instanceBuffer_, static_cast<GLintptr>(batch.first) * static_cast<GLintptr>(sizeof(MeshInstance)));
        mesh.drawInstances(batch.count);
        ++stats.drawCalls;
        stats.meshInstances += batch.count;
    }
}

void ScenePass::drawParticles(const RenderFrame& frame, const CameraView& camera, RenderStats& stats) {
    if (frame.particles.empty()) return;
    particleInstances_.clear();
    for (const Particle& p : frame.particles)
        particleInstances_.push_back({glm::vec4(p.position, p.sizeMetres), p.color});
    const auto& particles = particleInstances_;

    glDisable(GL_CULL_FACE);
    particles_->use();
    glUniformMatrix4fv(particles_->uniform("uView"), 1, GL_FALSE, glm::value_ptr(camera.view));
    glUniformMatrix4fv(particles_->uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(camera.projection));
    glUniform3fv(particles_->uniform("uFogColor"), 1, glm::value_ptr(frame.fog.color));
    glUniform2f(particles_->uniform("uFogRange"), frame.fog.startMetres, frame.fog.endMetres);
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particles.size() * sizeof(ParticleInstance)),
                 particles.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
    ++stats.drawCalls;
}

} // namespace engine::render
