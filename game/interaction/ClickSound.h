#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The click of the game's buttons: the interaction hub's click sound, once at full volume on its one-shot
// effects source. A scene without the hub (or without that source) stays silent.
void playClick(engine::SceneManager& scenes);

} // namespace game
