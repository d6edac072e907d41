/*
 * Installs the engine's subsystems in a fixed order, and separately starts and stops the ad
 * networks. Starting them also hooks a frame-start callback that ticks the networks and then
 * drains the main-thread queue; the callback holds `engine` by reference.
 */
#include "engine/platform/PlatformSystems.h"

#include "engine/ads/AdNetworks.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavSystem.h"
#include "engine/world/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void installPlatformSystems(Engine& engine, bool withDevices) {
    physics::install(engine);
    nav::install(engine);
    anim::install(engine);
    audio::install(engine, withDevices);
    render::install(engine);
    ui::install(engine);
    input::install(engine);
}

} // namespace engine

namespace engine {

void installAdNetworks(Engine& engine, const ads::TestAdSettings& settings) {
    ads::AdNetworks::start(settings);
    engine.onFrameStart([&engine] {
        // The hook stays registered after stopAdNetworks, so it has to check that there is still
        // something to tick.
        if (!ads::AdNetworks::running()) return;
        ads::AdNetworks::current().tick(engine.time().unscaledDeltaTime());
        ads::MainThreadQueue::instance().drain();
    });
}

void stopAdNetworks() {
    if (ads::AdNetworks::running()) ads::AdNetworks::stop();
}

} // namespace engine
