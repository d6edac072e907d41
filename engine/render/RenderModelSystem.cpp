/*
 * Holds the render components that register while enabled, steps the effects among them and
 * answers what should be drawn and by which camera. Bursts advance after the update. Shake offsets
 * go on after the late update and come off again at the next frame start, so game code in between
 * works with unshaken cameras. Cameras and settings get rising numbers when added, which settle
 * ties and precedence.
 */
#include "engine/render/RenderModelSystem.h"

#include "engine/world/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <memory>

namespace engine {

// Lower depth draws first, and equal depths go by who was enabled first. Each added camera has its
// own number, so the order does not hang on the list's order.
bool RenderModelSystem::drawsBefore(const Camera* a, const Camera* b) {
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    return a->enableOrder_ < b->enableOrder_;
}

void RenderModelSystem::afterUpdate(float deltaTime) {
    for (ParticleBurst* burst : bursts_.items())
        burst->advance(deltaTime);
}

void RenderModelSystem::afterLateUpdate(float deltaTime) {
    std::vector<CameraShake*> finished;
    for (CameraShake* shake : shakes_.items())
        if (!shake->applyOffset(deltaTime)) finished.push_back(shake);
    // Switching off leaves the list, so it waits until the walk is over.
    for (CameraShake* shake : finished)
        shake->setEnabled(false);
}

void RenderModelSystem::frameStarted() {
    for (CameraShake* shake : shakes_.items())
        shake->removeOffset();
}

void RenderModelSystem::add(Camera& camera) {
    // A camera switched off and on again gets a new number and so moves behind others of its
    // depth.
    camera.enableOrder_ = ++cameraEnables_;
    cameras_.insert(camera);
}

void RenderModelSystem::add(RenderSettings& settings) {
    settings.enableOrder_ = ++settingsEnables_;
    settings_.insert(settings);
}

// The settings enabled last win, and null means none are listed.
const RenderSettings* RenderModelSystem::renderSettings() const {
    const RenderSettings* latest = nullptr;
    for (const RenderSettings* settings : settings_.items())
        if (!latest || settings->enableOrder_ > latest->enableOrder_) latest = settings;
    return latest;
}

Camera* RenderModelSystem::screenCamera() const {
    Camera* best = nullptr;
    // Picks the camera that would draw last: among depths 0, 1 and 1, the later enabled of the two
    // at 1. Cameras with a target texture do not count.
    for (Camera* camera : cameras_.items())
        if (!camera->hasTargetTexture() && (!best || drawsBefore(best, camera))) best = camera;
    return best;
}

std::vector<Camera*> RenderModelSystem::camerasByDepth() const {
    std::vector<Camera*> sorted = cameras_.items();
    std::sort(sorted.begin(), sorted.end(), drawsBefore);
    return sorted;
}

// The entries point at the renderers' own meshes and texture names, so they hold only while those
// renderers live and keep their materials. Collect again after a change.
void RenderModelSystem::collectRenderables(const Camera& camera, std::vector<Renderable>& out) const {
    out.clear();
    out.reserve(renderers_.items().size());
    for (const MeshRenderer* renderer : renderers_.items()) {
        const int layer = renderer->gameObject().layer();
        if (!camera.drawsLayer(layer)) continue;
        const Material& material = renderer->material();
        out.push_back({&renderer->mesh(), renderer->transform().localToWorld(), material.color(),
                       material.emissionColor(), &material.texture(), layer, renderer});
    }
}

namespace render {

RenderModelSystem& install(Engine& engine) {
    // A second call returns the existing system, so frameStarted is hooked up only once.
    if (RenderModelSystem* installed = engine.system<RenderModelSystem>()) return *installed;
    RenderModelSystem& system = engine.addSystem(std::make_unique<RenderModelSystem>());
    engine.onFrameStart([&system] { system.frameStarted(); });
    return system;
}

} // namespace render

} // namespace engine
