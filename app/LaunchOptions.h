#pragma once

#include "engine/ads/TestAdSettings.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

// Everything the command line sets.
struct LaunchOptions {
    bool headless = false;
    std::optional<long long> frames;   // stop after this many frames
    float frameSeconds = 1.0f / 60.0f; // headless fixed frame time
    std::string dataDir;               // empty: the user's data directory
    std::string scenesDir;             // empty: the installed scenes/
    std::string startScene;            // empty: the first scene of the build list (Menu)
    std::string console;               // a command file, "-" for standard input, empty for none
    bool consoleWindow = false;        // draw the console's frames in a window (adds `screenshot FILE`)
    std::string autoplay;              // chapter1|chapter2|chapter3|all: the bot plays; empty: a player does
    int autoplayCaptures = 0;          // the bot lets the hunter catch it on its first N tries
    bool autoplayGuided = false;       // the bot follows no route, only the hints and what the game shows
    std::uint64_t seed = 20261223;
    std::string logLevel = "info";
    std::string screenshot; // windowed: a PNG written after --frames frames, then the game stops
    int width = 1280;
    int height = 720;
    float renderScale = 0.5f; // windowed: the 3D view's share of the window's resolution
    engine::ads::TestAdSettings ads;

    // Every run but a headless one and a console run without --console-window.
    bool opensWindow() const { return !headless && (console.empty() || consoleWindow); }
    // A console or the bot steps the frames itself, as fast as it decides.
    bool stepsItsOwnFrames() const { return !console.empty() || !autoplay.empty(); }
    // The ad networks' settings for this run. A console with no window steps the frames as fast as it reads
    // its commands, so there the networks follow the game's clock: `seconds 2` means two seconds of ads on
    // any machine. Elsewhere they keep real time unless --ad-deterministic asks otherwise.
    engine::ads::TestAdSettings adSettings() const;
};

void addLaunchOptions(CLI::App& app, LaunchOptions& options);
