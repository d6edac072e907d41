/*
 * Passes set-up, console commands and shutdown on to the engine; the ad networks get what
 * adSettings() derives for this run, not the raw `ads` options.
 */
#include "PlatformSetup.h"

#include "engine/platform/Console.h"
#include "engine/world/Engine.h"
#include "engine/platform/PlatformCommands.h"
#include "engine/platform/PlatformSystems.h"

void installPlatform(engine::Engine& engine, const LaunchOptions& options, bool windowed) {
    engine::installPlatformSystems(engine, windowed);
    engine::installAdNetworks(engine, options.adSettings());
}

void installConsoleCommands(engine::Console& console, engine::Engine& engine) {
    engine::addPlatformCommands(console, engine);
}

void shutdownPlatform() { engine::stopAdNetworks(); }
