#pragma once

#include "autoplay/Route.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Console;
class Engine;
class GameObject;
} // namespace engine

namespace autoplay {

// A step the bot could not do as a player would: what it tried, where, and what the game showed instead.
class BotStuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A player's hands and eyes: it steps the game only through the console's frames, input, lookat and tap,
// and reads only what the screen shows (which objects and prompts are up, where things stand).
class Bot {
public:
    // `paced`: frames are stepped at the speed of real time, for someone watching in the window.
    Bot(engine::Console& console, engine::Engine& engine, bool paced);

    void perform(const RouteStep& step);
    // While set, every walk keeps `keep` metres from the object at `path` (a roaming hunter), as a player
    // backs away from what they see coming.
    void keepAwayFrom(std::string path, float keep) {
        avoid_ = std::move(path);
        keep_ = keep;
    }

    void tapWhenShown(const std::string& path, float seconds, bool optional);
    void walkTo(const std::string& path, float near, float seconds);
    // Where the navigation mesh has no way (a stair it does not climb, a doorway), straight at what the
    // player sees. `optional`: the walk may end short, when the game takes the controls on the way.
    void walkStraightTo(const std::string& path, float near, float seconds, bool optional);
    // Straight through the opening at `path` and `beyond` metres past it, on the far side from where the
    // player stands. It may end short, where something stands in the way.
    void walkThrough(const std::string& path, float beyond, float seconds);
    void use(const std::string& path, const std::string& prompt, int times, float near);
    void holdStick(float x, float y, float seconds);
    void waitUntilShown(const std::string& path, float seconds);
    void waitForScene(const std::string& name, float seconds);
    void chase(const std::string& hunter, const std::string& caughtScreen, float seconds);
    // Along the navigation mesh, for a hunter beyond walls and doorways.
    void meet(const std::string& hunter, const std::string& caughtScreen, float seconds);
    // Taps for another chance on the tries screen and waits for the game's answer: empty when granted (the
    // steps after a grant are done then), else the refusal that showed, after which the bot has taken the
    // way the game leaves open.
    std::string askForChance(const AnotherChance& chance);
    void waitUntilClear(const std::string& mover, const std::string& of, float distance, float seconds);
    void waitUntilHeard(const std::string& path, float seconds);
    void wait(float seconds);
    void face(const std::string& path);

    bool isShown(const std::string& path) const;
    // The sound at `path` is on, as a player hears a phone ring.
    bool isHeard(const std::string& path) const;
    bool sceneIs(const std::string& name) const;
    // A button a player can press: shown, interactable and under no blocking canvas group.
    bool isPressable(const std::string& path) const;
    // Seconds of play the bot has stepped, paused or not (a pause stops game time, not the player's wait).
    float gameTime() const { return elapsed_; }
    // Counts each time `path` (a capture's tries screen) comes up; empty to count nothing.
    void watchForCaptures(std::string path) {
        captureScreen_ = std::move(path);
        captureShown_ = !captureScreen_.empty() && isShown(captureScreen_);
    }
    int captures() const { return captures_; }
    // Counts each hint bought: a tap on `buy` (the offer's video button) after which the offer closed with
    // `shown` (the hint's meter) up. Empty to count nothing.
    void watchForHints(std::string buy, std::string shown) {
        hintBuy_ = std::move(buy);
        hintShown_ = std::move(shown);
        hintAsked_ = false;
    }
    int hintsBought() const { return hintsBought_; }

    // What a player without a route also sees: where a shown thing stands, the words on a shown label,
    // every shown object called `name` (the hint markers), and the solid things standing within `radius`
    // of a point, nearest first (what a marker glows on).
    glm::vec3 positionOf(const std::string& path) const;
    std::string textOf(const std::string& path) const;
    std::vector<std::string> shownNamed(const std::string& name) const;
    // Where every shown object called `name` stands: copies of one thing share their path.
    std::vector<glm::vec3> whereShown(const std::string& name) const;
    std::vector<std::string> solidThingsNear(glm::vec3 point, float radius) const;
    // How far the player walks to `path` along the floor's ways: the way's length, then the step from where
    // it ends to the thing. Empty where the ways end farther than `reach` from it (a shut room, a floor no
    // stair leads to).
    std::optional<float> walkingDistanceTo(const std::string& path, float reach) const;
    // Faces `path` and steps closer until one of `prompts` shows while the view is on it, as a player looks
    // at a thing to see what it offers; the prompt that showed, or empty when none did from any reach.
    // A full-screen ad is playing over the game.
    bool adOnScreen() const;
    std::string promptAt(const std::string& path, const std::vector<std::string>& prompts, float near);

private:
    nlohmann::json command(const std::string& line);
    void tap(const std::string& path);
    void frames(int count);
    // An object path, or "name:N" for the shown object named N wherever it now hangs (a key that was
    // picked up and dropped).
    engine::GameObject* find(const std::string& path) const;
    engine::GameObject& object(const std::string& path) const;
    engine::GameObject& player() const;
    // Turns the body toward `point` with a look drag and holds the stick forward: one steering decision.
    void steerToward(glm::vec3 point);
    // The centre of the screen shows `path` (or the object it is part of, or a part of it).
    bool aimsAt(const std::string& path);

    engine::Console& console_;
    engine::Engine& engine_;
    bool paced_;
    float elapsed_ = 0.0f;
    std::string captureScreen_;
    bool captureShown_ = false;
    int captures_ = 0;
    std::string avoid_;
    float keep_ = 0.0f;
    // Steers away from the hunter when it is too close; false when it is not.
    std::string hintBuy_;
    std::string hintShown_;
    bool hintAsked_ = false;
    int hintsBought_ = 0;
    bool backAway();
    // What the frame showed: a capture's screen coming up, a hint granted.
    void noteScreens();
};

} // namespace autoplay
