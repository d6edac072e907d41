#pragma once

namespace engine {

class Console;
class Engine;

// The player's inputs on the console: `input move X Y`, `input look DX DY`, `input release`, `tap PATH`
// (presses the UI button there as a click would) and `lookat PATH` (turns the player to face an object);
// and what the player would find: `path PATH` (the navigation path from the player to an object) and `ray`
// (what the centre of the screen shows, by a ray cast from the screen camera).
void addPlatformCommands(Console& console, Engine& engine);

} // namespace engine
