#pragma once

namespace engine {

class Engine;
namespace ads {
struct TestAdSettings;
}

// Every platform system the game runs on, in the order their frame work must happen: physics, navigation,
// animation, audio, render model, UI and input. `withDevices` opens the audio device (the windowed game);
// headless runs record sound with the silent back-end instead.
void installPlatformSystems(Engine& engine, bool withDevices);

// Starts the test ad networks and hands their callbacks to the main loop at the start of every frame.
// stopAdNetworks() ends their threads; every ad object must be gone by then (unload the scenes first).
void installAdNetworks(Engine& engine, const ads::TestAdSettings& settings);
void stopAdNetworks();

} // namespace engine
