#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

// One thing the bot does on its way through a chapter, read from a route file.
struct RouteStep {
    enum class Kind {
        Tap, // tap the button at `path` once it shows (within `seconds`); `optional` when it may never show
        Go,  // walk the navigation mesh until within `near` metres of `path`
        Use, // face `path`, and tap the prompt `prompt` `times` times once it shows, walking closer if needed
        Wait,   // let `seconds` of game time pass
        Stick,  // hold the stick at (`x`, `y`) for `seconds`
        Until,  // wait until `path` shows (within `seconds`)
        Scene,  // wait until the scene named `path` runs (within `seconds`)
        Face,   // turn to face `path`
        Toward, // walk straight at `path`, off the navigation mesh, until within `near` metres across
        Chase,  // walk at the hunter `path`, turning to it as it moves, until `prompt` (the tries screen)
                // shows
        Clear,  // wait until the object `path` is farther than `near` metres from `target`
        Hear,   // wait until the sound at `path` is on (within `seconds`)
        Meet,   // walk the navigation mesh toward the hunter `path` as it moves, until `prompt` (what shows
                // the catch) shows
    };
    Kind kind = Kind::Wait;
    std::string path;
    std::string prompt;
    std::string target;
    std::string avoid; // go/use: a hunter the walk keeps `keep` metres from, backing off when it comes closer
    float keep = 0.0f;
    float near = 1.5f;
    float seconds = 10.0f;
    float x = 0.0f;
    float y = 0.0f;
    int times = 1;
    bool optional = false; // tap: it may never show; toward: the game may take the controls on the way
};

// The key that names the step's kind in a route file ("tap", "go", ...).
const char* keyOf(RouteStep::Kind kind);

// A stretch of the route that ends with an objective done: the bot reports each one.
struct Objective {
    std::string name;
    std::vector<RouteStep> steps;
};

// What a player does on the tries screen for another chance: taps `button`; the chance is granted when
// `screen` goes, and refused when one of `refusals` shows (no network, no video), when the player takes the
// way the game leaves open, `otherwise` (the chapter starts over). After a grant the bot does `granted`.
struct AnotherChance {
    std::string button;
    std::string screen;
    std::vector<std::string> refusals;
    std::string otherwise;
    float seconds = 20.0f;
    std::vector<RouteStep> granted;
};

// How the bot lets a hunter catch it: before the objective named `before` it runs `steps` (the walk into
// the hunter, up to the tries screen or the catch), then, where the path has a `chance`, asks for another
// chance. Granted, it plays `retry`, the next try up to that objective again; otherwise (a path that does
// not count tries, or a chance refused) the chapter starts over: `retry` where the path gives one, else the
// route's `restart` and its objectives again up to `before`. In `retry`, "{set}" in a path stands for the
// try's letter (a after the first catch, b, c), "{catch}" for its number (1, 2, 3), and "{catch:A|B|C}"
// for the catch's own word; both count the tries taken since the chapter last started.
struct CapturePath {
    std::string before;
    bool countsTries = true; // false where a catch restarts the chapter instead of taking a try
    std::vector<RouteStep> steps;
    std::optional<AnotherChance> chance;
    std::vector<Objective> retry;
    // What shows this path's catch where the route's `capture` does not come up (a hunter's catch with no
    // tries screen): the path then counts as one catch, however often the game strikes before it starts over.
    std::string shows;
};

// How the route takes the chapter up again when the game starts it over in its scene: `start` from the
// chapter's first frame to the controls, then the route's objectives from the one named `from`.
struct Restart {
    Objective start;
    std::string from;
};

// The way through one chapter from the menu to the menu again, and the button that shows the chapter cleared.
struct Route {
    int chapter = 0;
    std::vector<Objective> objectives;
    // The capture paths, taken in turn: the first catch walks the first, the next catch the next, and
    // after the last the first again.
    std::vector<CapturePath> caught;
    std::optional<Restart> restart;
    std::string unlocks; // the menu's button for the chapter this one unlocks
    std::string capture; // the object path that shows a capture (the tries screen, the blood)
    std::string cleared; // what shows the chapter cleared where no menu button opens for it
    // The hint offer's button that buys a hint, and what shows the hint granted (its meter).
    std::string hintBuy;
    std::string hintShown;

    // False with `error` naming the file and the step when the file is not a route.
    static bool load(const std::filesystem::path& file, Route& route, std::string& error);
};

} // namespace autoplay
