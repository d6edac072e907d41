/*
 * Draws the 3D part of a frame for one camera. draw() picks the lights that reach the view, sorts
 * the visible meshes into opaque, fully fogged and translucent lists, and merges neighbours with
 * the same mesh and texture into instanced batches. All instances go into one shared buffer, and
 * the three ranges of batches are drawn in that order, followed by the particles. The lists,
 * batches and chosen lights are members refilled by every draw(), so one camera has to be finished
 * before the next begins.
 */
#include "ScenePass.h"

#include "BuiltinMeshes.h"
#include "ShaderSources.h"

#include "engine/core/Log.h"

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
    // glm stores columns, so after the transpose m[i] is row i of the matrix. Each sum or
    // difference with row 3 is then one clip condition, such as -w <= x for the first plane.
    const glm::mat4 m = glm::transpose(viewProjection);
    Frustum planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // With unit normals, the plane equation yields a distance in world units that can be compared
    // with a radius.
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    return planes;
}

// Rejects a sphere only when it lies wholly behind one plane: at a signed distance of -2, a radius
// of 1.5 is out and a radius of 3 stays. Near the frustum's corners a sphere outside may still
// pass, which costs a draw but never loses a visible mesh.
bool sphereVisible(const Frustum& frustum, glm::vec3 centre, float radius) {
    for (const glm::vec4& plane : frustum)
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    return true;
}

// Opaque draws are grouped by texture within bands of this depth from the eye.
constexpr float kDepthBandMetres = 3.0f;

// The distance from the eye at which the lit shader's fog reaches one, with its guard against an empty range,
// and a little more, so that a pixel's interpolated position cannot fall short of it.
float fullFogMetres(const Fog& fog) {
    // With fog from 10 to 10 metres, the guard gives 10.001 and the margin makes it 10.011.
    constexpr float kMarginMetres = 0.01f;
    return std::max(fog.endMetres, fog.startMetres + 0.001f) + kMarginMetres;
}

// Uses the same curve as the renderer's clear, so fogLooksLikeClear() compares the colours as they
// end up stored. A change to one needs the same change to the other.
glm::vec3 encodedSrgb(glm::vec3 linear) { return glm::pow(glm::clamp(linear, 0.0f, 1.0f), glm::vec3(1.0f / 2.2f)); }

// Whether a surface that shows the fog colour alone looks the same as the background drawn where it is
// missing: the view's clear colour, opaque (a camera drawing into a texture may be shown with its alpha), and
// within one step of eight bits of the encoded fog colour in each channel.
bool fogLooksLikeClear(const Fog& fog, glm::vec4 clearColor) {
    // About 0.0039. The comparison takes the worst of the three channels, so one channel that is
    // off is enough to keep the fogged draws.
    constexpr float kStep = 1.0f / 255.0f;
    const glm::vec3 apart = glm::abs(encodedSrgb(fog.color) - encodedSrgb(glm::vec3(clearColor)));
    return clearColor.a >= 1.0f - kStep && std::max({apart.x, apart.y, apart.z}) <= kStep;
}

// The length of the longest basis column. For a model scaled by 1, 2 and 0.5 it is 2, so a mesh of
// radius 1.5 is culled as a sphere of radius 3. Comparing squared lengths needs only one square
// root.
float largestScale(const glm::mat4& model) {
    return std::sqrt(std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                               glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                               glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))}));
}

} // namespace

std::unique_ptr<ScenePass> ScenePass::create(std::string& error) {
    auto pass = std::unique_ptr<ScenePass>(new ScenePass);
    // The largest variant proves the shader builds here; the others follow it when first needed.
    if (!pass->litProgram(RenderFrame::kMaxPointLights, RenderFrame::kMaxSpotLights, error)) return nullptr;
    pass->fogged_ = GlProgram::build("fogged", shaders::kFoggedVertex, shaders::kFoggedFragment, error);
    if (!pass->fogged_) return nullptr;
    pass->particles_ = GlProgram::build("particles", shaders::kParticleVertex, shaders::kParticleFragment, error);
    if (!pass->particles_) return nullptr;

    glGenBuffers(1, &pass->instanceBuffer_);
    pass->createSurfaceSampling();
    // Added before any other mesh and in enum order, so each built-in mesh's id equals its
    // BuiltinMesh value.
    for (std::uint32_t shape = 0; shape < kBuiltinMeshCount; ++shape)
        pass->addMesh(buildBuiltinMesh(static_cast<BuiltinMesh>(shape)));

    glGenVertexArrays(1, &pass->particleArray_);
    glGenBuffers(1, &pass->particleBuffer_);
    glBindVertexArray(pass->particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pass->particleBuffer_);
    // Both attributes are per instance, one vec4 each: position with size at byte 0 and colour at
    // byte 16. The quad's corners have no attribute of their own.
    for (GLuint location = 0; location < 2; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<const void*>(location * sizeof(glm::vec4)));
    }
    glBindVertexArray(0);
    return pass;
}

// Deletes the raw GL names held here; programs and meshes are objects that delete their own.
ScenePass::~ScenePass() {
    glDeleteTextures(1, &plainTexture_);
    glDeleteSamplers(1, &surfaceSampler_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &particleArray_);
}

void ScenePass::createSurfaceSampling() {
    // One white texel stands in for the texture of a draw that has none, so such draws need no
    // separate shader. A 1x1 image is its own full mip chain and therefore stays complete under
    // the mipmapping sampler below.
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    glGenTextures(1, &plainTexture_);
    glBindTexture(GL_TEXTURE_2D, plainTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A bound sampler overrides the texture's own parameters. The same texture can thus repeat
    // across a wall here and stay clamped in the UI.
    glGenSamplers(1, &surfaceSampler_);
    glSamplerParameteri(surfaceSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(surfaceSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // One mip level per pixel, not a blend of two: a software rasteriser pays for every texel it reads.
    glSamplerParameteri(surfaceSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(surfaceSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// Returns the lit program compiled for exactly these light counts, building it on first use. A
// null result comes with an error text only on the call whose build failed.
const GlProgram* ScenePass::litProgram(std::size_t pointCount, std::size_t spotCount, std::string& error) {
    // Each point count owns a row of kMaxSpotLights + 1 slots, the extra one being for no spots.
    // With a limit of 4, for example, 2 points and 1 spot would land in slot 2 * 5 + 1 = 11.
    std::unique_ptr<GlProgram>& program = lit_[pointCount * (RenderFrame::kMaxSpotLights + 1) + spotCount];
    // One flag serves all variants: after a single failure no missing variant is tried again,
    // while those already built keep working. This saves a compile attempt and a log line on every
    // frame.
    if (!program && !litFailed_) {
        const std::string counts = std::to_string(pointCount) + " point and " + std::to_string(spotCount) + " spot";
        // The version directive has to come before everything else, so the counts are defined
        // after it and ahead of the shared body.
        const std::string source = "#version 330 core\n#define POINT_COUNT " + std::to_string(pointCount) +
                                   "\n#define SPOT_COUNT " + std::to_string(spotCount) + "\n" +
                                   shaders::kLitFragmentBody;
        program = GlProgram::build("lit (" + counts + " lights)", shaders::kLitVertex, source.c_str(), error);
        litFailed_ = !program;
    }
    return program.get();
}

// The id is the index in meshes_. Nothing here removes a mesh, so ids stay valid for the life of
// the pass.
MeshId ScenePass::addMesh(const MeshData& mesh) {
    meshes_.emplace_back(mesh);
    return MeshId{static_cast<std::uint32_t>(meshes_.size() - 1)};
}

void ScenePass::draw(const RenderFrame& frame, const CameraView& camera, RenderStats& stats) {
    const glm::vec3 cameraPosition = camera.position();
    const glm::mat4 viewProjection = camera.projection * camera.view;
    const Frustum frustum = frustumOf(viewProjection);
    // Must come before the next two calls: both the light choice and the mesh culling measure
    // against this distance.
    fullFogMetres_ = fullFogMetres(frame.fog);
    chooseLights(frame, frustum, cameraPosition);
    collectVisible(frame, camera, frustum);
    buildBatches();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A view that mirrors the world turns every outward face clockwise on screen.
    glFrontFace(glm::determinant(glm::mat3(camera.view)) < 0.0f ? GL_CW : GL_CCW);

    std::string error;
    const GlProgram* lit = litProgram(lights_.pointCount, lights_.spotCount, error);
    if (!lit) { // create() built the largest variant, so the driver has run out of something
        if (!error.empty()) Log::error(error);
        // Nothing has been drawn at this point, so the view shows only its clear colour, without
        // particles.
        return;
    }
    const ViewUniforms view{viewProjection, cameraPosition, &frame};
    // glUniform calls write to the program in use, so it is made current before the uploads.
    lit->use();
    uploadView(*lit, view);
    uploadLights(*lit);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW); // orphan last frame's copy
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());

    // The sampler is bound to unit 0, the unit that uploadView() gives to uSurface and
    // drawBatches() binds textures on.
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, surfaceSampler_);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawBatches(0, inFogBatchStart_, stats);
    // Skipped when the range is empty, which saves two program switches and an upload. The lit
    // program comes back afterwards because the translucent batches are lit too; its uniforms are
    // kept across the switch.
    if (inFogBatchStart_ < translucentBatchStart_) {
        fogged_->use();
        uploadView(*fogged_, view);
        drawBatches(inFogBatchStart_, translucentBatchStart_, stats);
        lit->use();
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent surfaces still test against the opaque depth but write none, so they cannot hide
    // one another or the particles drawn after them.
    glDepthMask(GL_FALSE);
    drawBatches(translucentBatchStart_, batches_.size(), stats);
    glBindSampler(0, 0); // the UI's sprites keep their own clamping
    drawParticles(frame, camera, stats);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// A draw wholly beyond the full fog shows the fog colour alone, lit or not: an opaque one draws unlit, and
// where the background looks the same it is not drawn at all.
void ScenePass::collectVisible(const RenderFrame& frame, const CameraView& camera, const Frustum& frustum) {
    opaque_.clear();
    inFog_.clear();
    translucent_.clear();
    const glm::vec3 eye = camera.position();
    const bool fogHidesAsBackground = fogLooksLikeClear(frame.fog, camera.clearColor);
    for (const MeshDraw& draw : frame.meshes) {
        // An id beyond the mesh list is skipped like a hidden layer, because it is used as an
        // index just below.
        if ((draw.layerBit & camera.cullingMask) == 0 || draw.mesh.value >= meshes_.size()) continue;
        if (draw.color.a <= 0.0f) continue;
        // The bounding sphere is centred on the model's origin, so the translation column is its
        // centre.
        const glm::vec3 centre(draw.model[3]);
        const float radius = meshes_[draw.mesh.value].radius() * largestScale(draw.model);
        if (!sphereVisible(frustum, centre, radius)) continue;
        const glm::vec3 offset = centre - eye;
        const float distanceSquared = glm::dot(offset, offset);
        const float distance = std::sqrt(distanceSquared);
        // Even the sphere's nearest point must be in full fog. With full fog at 40.01 metres, a
        // mesh of radius 5 qualifies at 50 metres, since 45 is beyond it, but not at 44.
        const bool beyondFog = distance - radius >= fullFogMetres_;
        if (beyondFog && fogHidesAsBackground) continue;
        // A translucent mesh in full fog still has to be blended, so it stays with the translucent
        // list and keeps its texture.
        const bool inFog = beyondFog && draw.color.a >= 1.0f;
        // Truncation makes the bands: 7.4 metres falls into band 2, which runs from 6 up to 9.
        const auto band = static_cast<std::uint32_t>(distance / kDepthBandMetres);
        // Fogged draws share the plain texture, so differing textures do not split their batches.
        const GLuint texture = draw.texture && !inFog ? draw.texture.value : plainTexture_;
        // Keeps a pointer into frame.meshes, so the lists are usable only while this frame is
        // alive; buildBatches() copies the data out during the same draw().
        const Visible visible{draw.mesh.value, band, texture, distanceSquared, &draw};
        if (draw.color.a < 1.0f) translucent_.push_back(visible);
        else (inFog ? inFog_ : opaque_).push_back(visible);
    }
    // Opaque: near first so the depth test rejects hidden pixels before shading them, grouped by mesh and,
    // within a band of depth, by texture: a few more draws, and the walls in front still hide the rest.
    std::sort(opaque_.begin(), opaque_.end(), [](const Visible& a, const Visible& b) {
        // The mesh comes first because a batch can hold only one. Nearness therefore orders
        // instances within a mesh, not across different meshes.
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.band != b.band) return a.band < b.band;
        return a.texture != b.texture ? a.texture < b.texture : a.distanceSquared < b.distanceSquared;
    });
    // In the fog every surface looks alike, so only the mesh and nearness count.
    std::sort(inFog_.begin(), inFog_.end(), [](const Visible& a, const Visible& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.distanceSquared < b.distanceSquared;
    });
    // Far first, since blending needs what lies behind to be drawn already. Order wins over
    // grouping here, so equal meshes share a batch only when they happen to be neighbours.
    std::sort(translucent_.begin(), translucent_.end(),
              [](const Visible& a, const Visible& b) { return a.distanceSquared > b.distanceSquared; });
}

// Copies the instances in list order and opens a new batch whenever the mesh or texture changes.
// Meshes A, A, B give batches with first 0 and count 2, then first 2 and count 1. The depth band
// is not compared, so a batch runs on across bands when the texture stays the same.
void ScenePass::buildBatches() {
    instances_.clear();
    batches_.clear();
    auto append = [this](const std::vector<Visible>& visible) {
        // Batches from an earlier list are never extended: the last opaque and the first fogged
        // batch may match in mesh and texture, yet they draw with different programs.
        const std::size_t segmentStart = batches_.size();
        for (const Visible& v : visible) {
            const bool sameBatch = batches_.size() > segmentStart && batches_.back().mesh == v.mesh &&
                                   batches_.back().texture == v.texture;
            if (!sameBatch)
                batches_.push_back({v.mesh, v.texture, static_cast<GLsizei>(instances_.size()), 0});
            ++batches_.back().count;
            instances_.push_back({v.draw->model, v.draw->color, v.draw->emission});
        }
    };
    append(opaque_);
    // The batch count between appends marks where each range begins. Equal marks mean an empty
    // range, which drawBatches() passes over.
    inFogBatchStart_ = batches_.size();
    append(inFog_);
    translucentBatchStart_ = batches_.size();
    append(translucent_);
}

void ScenePass::chooseLights(const RenderFrame& frame, const Frustum& frustum, glm::vec3 cameraPosition) {
    // Only lights that reach into the view count, nearest reach first; one that lights nothing nearer than
    // the full fog changes no pixel.
    auto reachesView = [&](glm::vec3 position, float range) {
        return sphereVisible(frustum, position, range) &&
               glm::distance(position, cameraPosition) - range < fullFogMetres_;
    };
    nearestLights_.clear();
    for (const PointLight& light : frame.pointLights)
        if (light.intensity > 0.0f && light.rangeMetres > 0.0f && reachesView(light.position, light.rangeMetres))
            nearestLights_.push_back(&light);
    // The distance from the eye to the edge of the light's reach, negative when the eye is inside
    // it. A light 20 metres away with range 15 has a gap of 5 and beats one at 8 metres with range
    // 2, whose gap is 6.
    auto reachGap = [cameraPosition](const PointLight* light) {
        return glm::distance(light->position, cameraPosition) - light->rangeMetres;
    };
    // Only the lights that fit the shader's arrays need ordering, so the sort is partial and the
    // rest are dropped.
    const std::size_t pointCount = std::min(nearestLights_.size(), RenderFrame::kMaxPointLights);
    std::partial_sort(nearestLights_.begin(), nearestLights_.begin() + static_cast<std::ptrdiff_t>(pointCount),
                      nearestLights_.end(),
                      [&](const PointLight* a, const PointLight* b) { return reachGap(a) < reachGap(b); });

    lights_.pointCount = pointCount;
    for (std::size_t i = 0; i < pointCount; ++i) {
        lights_.pointPositionRange[i] = glm::vec4(nearestLights_[i]->position, nearestLights_[i]->rangeMetres);
        lights_.pointColor[i] = nearestLights_[i]->color * nearestLights_[i]->intensity;
    }

    std::size_t spotCount = 0;
    // Unlike point lights, spots are taken in the frame's order: the first ones that reach the
    // view win, however near a later one is.
    for (const SpotLight& spot : frame.spotLights) {
        if (spotCount == RenderFrame::kMaxSpotLights) break;
        // A direction of zero length is refused because normalising it would divide by zero.
        if (spot.intensity <= 0.0f || spot.rangeMetres <= 0.0f || glm::length(spot.direction) <= 0.0f ||
            !reachesView(spot.position, spot.rangeMetres))
            continue;
        // The cone is given as a full angle, so 60 degrees becomes a half angle of 30. The clamp
        // keeps the half angle between 0.5 and 89.5 degrees and its cosine positive.
        const float halfAngle = glm::radians(std::clamp(spot.coneDegrees, 1.0f, 179.0f)) * 0.5f;
        // At least 0.01, so that the inner cone stays narrower than the outer one and the two
        // cosines differ.
        const float soft = std::clamp(spot.softEdge01, 0.01f, 1.0f);
        lights_.spotPositionRange[spotCount] = glm::vec4(spot.position, spot.rangeMetres);
        lights_.spotDirectionOuter[spotCount] = glm::vec4(glm::normalize(spot.direction), std::cos(halfAngle));
        // The inner cosine marks where the soft edge starts. A half angle of 30 degrees with
        // softness 0.5 gives an inner angle of 15: about 0.966 here against 0.866 for the outer
        // edge.
        lights_.spotColorInner[spotCount] = glm::vec4(spot.color * spot.intensity, std::cos(halfAngle * (1.0f - soft)));
        ++spotCount;
    }
    lights_.spotCount = spotCount;
}

// Serves both the lit and the fogged program. A uniform that a program does not have gets location
// -1, which GL silently ignores. The program must be in use already.
void ScenePass::uploadView(const GlProgram& program, const ViewUniforms& view) const {
    const RenderFrame& frame = *view.frame;
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(program.uniform("uCameraPosition"), 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(program.uniform("uAmbient"), 1, glm::value_ptr(frame.ambient));
    glUniform3fv(program.uniform("uFogColor"), 1, glm::value_ptr(frame.fog.color));
    glUniform2f(program.uniform("uFogRange"), frame.fog.startMetres, frame.fog.endMetres);
    glUniform1i(program.uniform("uSurface"), 0);
    // Passed as a reciprocal, repeats per metre: a texture covering 2 metres would give 0.5.
    glUniform1f(program.uniform("uSurfacePerMetre"), 1.0f / kSurfaceTextureMetres);
}

// Uploads just the filled part of each array, whose length matches the count the chosen variant
// was compiled for. A count of zero is skipped, as there is nothing to send.
void ScenePass::uploadLights(const GlProgram& lit) const {
    const auto points = static_cast<GLsizei>(lights_.pointCount);
    if (points > 0) {
        glUniform4fv(lit.uniform("uPointPositionRange"), points, glm::value_ptr(lights_.pointPositionRange[0]));
        glUniform3fv(lit.uniform("uPointColor"), points, glm::value_ptr(lights_.pointColor[0]));
    }
    const auto spots = static_cast<GLsizei>(lights_.spotCount);
    if (spots > 0) {
        glUniform4fv(lit.uniform("uSpotPositionRange"), spots, glm::value_ptr(lights_.spotPositionRange[0]));
        glUniform4fv(lit.uniform("uSpotDirectionOuter"), spots, glm::value_ptr(lights_.spotDirectionOuter[0]));
        glUniform4fv(lit.uniform("uSpotColorInner"), spots, glm::value_ptr(lights_.spotColorInner[0]));
    }
}

void ScenePass::drawBatches(std::size_t firstBatch, std::size_t endBatch, RenderStats& stats) {
    for (std::size_t b = firstBatch; b < endBatch; ++b) {
        const Batch& batch = batches_[b];
        const GpuMesh& mesh = meshes_[batch.mesh];
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // The batch's first instance becomes a byte offset into the shared buffer, so the instance
        // numbering in each draw starts from 0 again.
        mesh.bind(instanceBuffer_, static_cast<GLintptr>(batch.first) * static_cast<GLintptr>(sizeof(MeshInstance)));
        mesh.drawInstances(batch.count);
        ++stats.drawCalls;
        stats.meshInstances += batch.count;
    }
}

// Draws every particle of the frame with one instanced call, in the frame's order, without culling
// or sorting. It relies on draw() having left blending on and depth writes off.
void ScenePass::drawParticles(const RenderFrame& frame, const CameraView& camera, RenderStats& stats) {
    if (frame.particles.empty()) return;
    particleInstances_.clear();
    for (const Particle& p : frame.particles)
        particleInstances_.push_back({glm::vec4(p.position, p.sizeMetres), p.color});
    const auto& particles = particleInstances_;

    // Lets the quads show from either side, also in a mirrored view. The next draw() turns culling
    // back on.
    glDisable(GL_CULL_FACE);
    particles_->use();
    glUniformMatrix4fv(particles_->uniform("uView"), 1, GL_FALSE, glm::value_ptr(camera.view));
    glUniformMatrix4fv(particles_->uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(camera.projection));
    glUniform3fv(particles_->uniform("uFogColor"), 1, glm::value_ptr(frame.fog.color));
    glUniform2f(particles_->uniform("uFogRange"), frame.fog.startMetres, frame.fog.endMetres);
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Allocates the store anew each time, so the driver need not wait for an earlier draw that
    // still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particles.size() * sizeof(ParticleInstance)),
                 particles.data(), GL_STREAM_DRAW);
    // Four vertices make one quad as a strip, repeated once per particle.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
    ++stats.drawCalls;
}

} // namespace engine::render
