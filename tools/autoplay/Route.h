#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace autoplay {

// One thing the bot does on its way through a chapter, read from a route file.
struct RouteStep {
    enum class Kind {
        Tap,    // tap the button at `path` once it shows (within `seconds`); `optional` when it may never show
        Go,     // walk the navigation mesh until within `near` metres of `path`
        Use,    // face `path`, and tap the prompt `prompt` `times` times once it shows, walking closer if needed
        Wait,   // let `seconds` of game time pass
        Stick,  // hold the stick at (`x`, `y`) for `seconds`
        Until,  // wait until `path` shows (within `seconds`)
        Scene,  // wait until the scene named `path` runs (within `seconds`)
        Face,   // turn to face `path`
        Toward, // walk straight at `path`, off the navigation mesh, until within `near` metres across
        Clear,  // wait until the object `path` is farther than `near` metres from `target`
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

// A stretch of the route that ends with an objective done: the bot reports each one.
struct Objective {
    std::string name;
    std::vector<RouteStep> steps;
};

// The way through one chapter from the menu to the menu again, and the button that shows the chapter cleared.
struct Route {
    int chapter = 0;
    std::vector<Objective> objectives;
    std::string unlocks; // the menu's button for the chapter this one unlocks
    std::string capture; // the object path that shows a capture's tries screen

    // False with `error` naming the file and the step when the file is not a route.
    static bool load(const std::filesystem::path& file, Route& route, std::string& error);
};

} // namespace autoplay
