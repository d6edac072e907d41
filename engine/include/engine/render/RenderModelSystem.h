#pragma once

#include "engine/world/EngineSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Light.h"
#include "engine/core/LiveList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderable.h"

#include <cstdint>
#include <vector>

namespace engine {

class Engine;

// The render model of one engine: the live cameras, renderers, lights, particle bursts, camera shakes and
// the scene's render settings
// (each registers itself when it becomes enabled on an active object and leaves when it stops), the
// particle simulation (after Update) and the camera shake (after LateUpdate). A renderer reads its frame
// from here; nothing here draws.
class RenderModelSystem final : public EngineSystem {
public:
    void afterUpdate(float deltaTime) override;
    void afterLateUpdate(float deltaTime) override;
    // The start of a frame: shaken cameras go back to their rest pose.
    void frameStarted();

    const std::vector<Camera*>& cameras() const { return cameras_.items(); }
    const std::vector<MeshRenderer*>& renderers() const { return renderers_.items(); }
    const std::vector<Light*>& lights() const { return lights_.items(); }
    const std::vector<ParticleBurst*>& particleBursts() const { return bursts_.items(); }

    Camera* screenCamera() const;
    // The settings enabled last, or null where no scene sets its look.
    const RenderSettings* renderSettings() const;
    std::vector<Camera*> camerasByDepth() const;
    // Fills `out` (cleared first) with the live renderers on layers the camera draws.
    void collectRenderables(const Camera& camera, std::vector<Renderable>& out) const;

    // Called by the components as they become live and stop being live.
    void add(Camera& camera);
    void remove(Camera& camera) { cameras_.erase(camera); }
    void add(MeshRenderer& renderer) { renderers_.insert(renderer); }
    void remove(MeshRenderer& renderer) { renderers_.erase(renderer); }
    void add(Light& light) { lights_.insert(light); }
    void remove(Light& light) { lights_.erase(light); }
    void add(ParticleBurst& burst) { bursts_.insert(burst); }
    void remove(ParticleBurst& burst) { bursts_.erase(burst); }
    void add(CameraShake& shake) { shakes_.insert(shake); }
    void remove(CameraShake& shake) { shakes_.erase(shake); }
    void add(RenderSettings& settings);
    void remove(RenderSettings& settings) { settings_.erase(settings); }

private:
    // Draw order and the screen camera's tie-break: by depth, then the camera enabled last comes last.
    static bool drawsBefore(const Camera* a, const Camera* b);

    LiveList<Camera> cameras_;
    LiveList<MeshRenderer> renderers_;
    LiveList<Light> lights_;
    LiveList<ParticleBurst> bursts_;
    LiveList<CameraShake> shakes_;
    LiveList<RenderSettings> settings_;
    std::uint64_t cameraEnables_ = 0;
    std::uint64_t settingsEnables_ = 0;
};

namespace render {
// Adds the render model to the engine (the app and the test fixtures call it once, before any scene).
RenderModelSystem& install(Engine& engine);
} // namespace render

} // namespace engine
