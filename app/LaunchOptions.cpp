#include "LaunchOptions.h"

#include "AdOptions.h"

void addLaunchOptions(CLI::App& app, LaunchOptions& options) {
    app.add_flag("--headless", options.headless, "Run without a window or audio device, at a fixed frame time");
    app.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--dt", options.frameSeconds, "Headless frame time in seconds (default 1/60)")
        ->check(CLI::Range(0.001f, 1.0f));
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the stored settings (default $XDG_DATA_HOME/hushed-house or ~/.local/share/hushed-house)");
    app.add_option("--scenes", options.scenesDir, "Scene folder with its build.json (default: the installed scenes)");
    app.add_option("--scene", options.startScene, "Start in this scene of the build list instead of Menu");
    app.add_option("--console", options.console,
                   "Read console commands from FILE, or - for standard input (see docs/console.md)");
    app.add_flag("--console-window", options.consoleWindow,
                 "With --console: draw every frame the console steps in a window, and add the screenshot command")
        ->needs("--console");
    app.add_option("--seed", options.seed, "Seed of the game's random numbers");
    app.add_option("--log-level", options.logLevel, "Lowest level written to standard error")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the window after --frames frames and exit")
        ->needs(app.get_option("--frames"));
    app.add_option("--width", options.width, "Window width")->check(CLI::Range(16, 8192));
    app.add_option("--height", options.height, "Window height")->check(CLI::Range(16, 8192));
    app.add_option("--render-scale", options.renderScale,
                   "Draw the 3D view at this share of the window's resolution, the UI always at full (default 0.5)")
        ->check(CLI::Range(0.1f, 1.0f));
    addAdOptions(app, options.ads);
}

engine::ads::TestAdSettings LaunchOptions::adSettings() const {
    engine::ads::TestAdSettings settings = ads;
    if (!console.empty() && !opensWindow()) settings.deterministic = true;
    return settings;
}
