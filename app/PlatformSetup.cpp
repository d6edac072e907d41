#include "PlatformSetup.h"

#include "engine/platform/Console.h"
#include "engine/platform/Engine.h"

void installPlatform(engine::Engine&, const LaunchOptions&) {}

void installConsoleCommands(engine::Console&, engine::Engine&) {}
