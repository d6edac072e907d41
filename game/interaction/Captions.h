#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefs;
class SceneManager;
} // namespace engine

namespace game {

// Captions for the sounds a player must not miss (a hunter nearby, a door, a falling key, the baby), for
// players who cannot hear them. A caption is a short localized line near the bottom of the play screen that
// stays for `showSeconds` of real time, so it still reads out while the game is paused; at most two stack,
// the newest at the bottom, and a third pushes the oldest out. Captions are on until the player switches them
// off on the menu's settings panel.
class Captions : public engine::Behaviour {
public:
    static constexpr float kDefaultShowSeconds = 2.5f;
    static constexpr std::size_t kLineCount = 2;

    // The caption lines, bottom first: the backing box of each (shown while its line holds a caption) and the
    // text on it. Neither takes touches, so the look area and the joystick stay usable beneath them.
    std::vector<engine::Handle<engine::GameObject>> lineBoxes;
    std::vector<engine::Handle<engine::Text>> lineTexts;
    float showSeconds = kDefaultShowSeconds;

    // Where a sound plays: shows the caption of `key` on the scene's caption lines. Nothing happens in a
    // scene without them, while captions are switched off, or while that caption is already showing, so a
    // sound that is heard every frame can ask every frame.
    static void show(engine::SceneManager& scenes, std::string_view key);

    // The stored switch; a player who never touched it has captions.
    static bool switchedOn(const engine::Prefs& prefs);
    static void setSwitchedOn(engine::Prefs& prefs, bool on);

    void Awake() override;
    void Update() override;

    // What show() asks of the scene's caption lines; by name also for the console and scene data.
    void Show(const std::string& key);
    // The keys of the captions showing, newest first.
    std::vector<std::string> showing() const;

private:
    struct Caption {
        std::string key;
        float secondsLeft = 0.0f;
    };

    void showKey(std::string_view key);
    bool isShowing(std::string_view key) const;
    void dropExpired();
    void refreshLines();

    // The first `showingCount_` are showing, newest first. Captions come and go while a hunter roams, so
    // the slots keep their strings and are rotated and refilled rather than made anew. The switch is read
    // as the scene starts, since it can only change on the menu.
    std::array<Caption, kLineCount> captions_;
    std::size_t showingCount_ = 0;
    bool switchedOn_ = true;
};

} // namespace game
