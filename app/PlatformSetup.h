#pragma once

#include "LaunchOptions.h"

namespace engine {
class Console;
class Engine;
} // namespace engine

// The platform systems the game runs on (physics, navigation, animation, audio, render model, UI), and the
// console commands they bring. Only a windowed game opens the sound device.
void installPlatform(engine::Engine& engine, const LaunchOptions& options, bool windowed);
void installConsoleCommands(engine::Console& console, engine::Engine& engine);
// Stops what installPlatform started that outlives a frame (the ad networks' threads).
void shutdownPlatform();
