/*
 * Keeps one process-wide pair of test ad networks over a shared environment that holds the
 * settings, the clock, the screen and the online flag. start() must run before current(), which
 * asserts otherwise; after stop() or another start(), references handed out earlier are dangling.
 * With a deterministic clock the game has to call tick() each frame, since that moves the clock
 * and lets the networks' worker threads run.
 */
#include "engine/ads/AdNetworks.h"

#include "ads/AdEnvironment.h"
#include "engine/core/Assert.h"

namespace engine::ads {
namespace {

std::unique_ptr<AdNetworks>& started() {
    static std::unique_ptr<AdNetworks> networks;
    return networks;
}

} // namespace

AdNetworks::AdNetworks(TestAdSettings settings, MainThreadQueue& mainLoop)
    : environment_(std::make_unique<AdEnvironment>(std::move(settings), mainLoop)),
      primary_(std::make_unique<PrimaryAdNetwork>(*environment_)),
      secondary_(std::make_unique<SecondaryAdNetwork>(*environment_)) {}

AdNetworks::~AdNetworks() = default;

TestAdScreen& AdNetworks::screen() { return environment_->screen; }
const TestAdSettings& AdNetworks::settings() const { return environment_->settings; }
bool AdNetworks::online() const { return environment_->online; }
void AdNetworks::setOnline(bool online) { environment_->online = online; }
RuntimePlatform AdNetworks::platform() const { return environment_->settings.platform; }

void AdNetworks::tick(double unscaledSeconds) {
    // With a real clock the workers wake by themselves, so there is nothing to drive.
    if (!environment_->clock.deterministic()) return;
    // First what was asked for since the last frame, at the moment it was asked (a show starts then, not a
    // frame later); then what the frame's time makes due.
    primary_->runDue();
    secondary_->runDue();
    environment_->clock.advance(unscaledSeconds);
    primary_->runDue();
    secondary_->runDue();
}

AdNetworks& AdNetworks::start(TestAdSettings settings, MainThreadQueue& mainLoop) {
    // The old pair goes before the new one is built, so its worker threads are joined first and
    // two started pairs do not overlap.
    started().reset();
    started() = std::make_unique<AdNetworks>(std::move(settings), mainLoop);
    return *started();
}

bool AdNetworks::running() { return started() != nullptr; }

AdNetworks& AdNetworks::current() {
    HH_ASSERT(started(), "AdNetworks::current() before AdNetworks::start()");
    return *started();
}

void AdNetworks::stop() { started().reset(); }

} // namespace engine::ads
