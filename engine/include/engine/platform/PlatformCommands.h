#pragma once

namespace engine {

class Console;
class Engine;

// The player's inputs on the console: `input move X Y`, `input look DX DY`, `input release`, `tap PATH`
// (presses the UI button there as a click would) and `lookat PATH` (turns the player to face an object).
void addPlatformCommands(Console& console, Engine& engine);

} // namespace engine
