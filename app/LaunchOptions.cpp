/*
 * Declares the game's command line on a CLI11 app and stores accepted values in a LaunchOptions.
 * Numbers pass through the engine's parser with a range, while rules between options are attached
 * to the options themselves, so a contradictory command line already fails in the parse. The ad
 * options are added last, into `options.ads`, and adSettings() later derives from them what this
 * run uses.
 */
#include "LaunchOptions.h"

#include "AdOptions.h"
#include "engine/core/Numbers.h"

#include <filesystem>
#include <limits>

namespace {

// A number option read by the engine's checked conversion rather than CLI11's: decimal only (no 0x or 0
// prefixes read as hexadecimal or octal), and refused when out of `range`, never clamped, wrapped or NaN.
template <class T, class Target>
CLI::Option* addNumberOption(CLI::App& app, const std::string& name, Target& target,
                             engine::NumberRange<T> range, const std::string& description) {
    // `target` is captured by reference and written during the parse, so it must live until then.
    // The option is returned so that callers can chain needs() and the like.
    return app
        .add_option_function<std::string>(
            name,
            [name, &target, range](const std::string& text) {
                // Parsed into a local first: `--width 9000` is above 8192 and throws, and `target`
                // still holds 1280.
                T value{};
                std::string error;
                if (!engine::parseNumber(text, value, error, range))
                    throw CLI::ValidationError(name,
                                               "\"" + text + "\" is not " + engine::describeNumber(range));
                // Target may differ from T: --frames parses a long long into an optional, which
                // keeps "not given" apart from any number.
                target = value;
            },
            description)
        ->type_name(std::is_integral_v<T> ? "INT" : "NUMBER");
}

// The console reads its commands as a stream, from a file, a pipe or standard input; a folder reads as an
// empty stream, which would end the run at once with no answer.
std::string refuseFolder(const std::string& path) {
    // With an error code, a path that does not exist gives false instead of an exception. It
    // passes here, and CommandReader::open reports a file it cannot open.
    std::error_code ignored;
    if (path != "-" && std::filesystem::is_directory(path, ignored))
        return path + " is a folder, not a file of commands";
    // An empty string is how a CLI11 validator says that the value is good.
    return {};
}

} // namespace

void addLaunchOptions(CLI::App& app, LaunchOptions& options) {
    app.add_flag("--headless", options.headless, "Run without a window or audio device, at a fixed frame time");
    addNumberOption<long long>(app, "--frames", options.frames, {0, std::numeric_limits<long long>::max()},
                               "Stop after N frames");
    addNumberOption<float>(app, "--dt", options.frameSeconds, {0.001f, 1.0f},
                           "Headless frame time in seconds (default 1/60)");
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the stored settings (default $XDG_DATA_HOME/hushed-house or ~/.local/share/hushed-house)");
    app.add_option("--scenes", options.scenesDir, "Scene folder with its build.json (default: the installed scenes)");
    app.add_option("--scene", options.startScene, "Start in this scene of the build list instead of Menu");
    app.add_option("--console", options.console,
                   "Read console commands from FILE, or - for standard input (see docs/console.md)")
        ->check(CLI::Validator([](std::string& path) { return refuseFolder(path); }, "FILE"));
    // needs() and excludes() look the other option up by name at once, so that option must be
    // registered earlier; moving --console below this line would throw during set-up.
    app.add_flag("--console-window", options.consoleWindow,
                 "With --console: draw every frame the console steps in a window, and add the screenshot command")
        ->needs("--console");
    app.add_option("--autoplay", options.autoplay,
                   "Let the bot play chapter1, chapter2, chapter3 or all from the menu (in a window unless --headless)")
        ->check(CLI::IsMember({"chapter1", "chapter2", "chapter3", "all"}))
        ->excludes("--console");
    // The field's default of 0 lies below the range, so 0 can only mean that the option was not
    // given.
    addNumberOption<int>(app, "--autoplay-capture", options.autoplayCaptures, {1, 3},
                         "With --autoplay: let a hunter catch the bot N times, on the route's capture paths "
                         "in turn, then finish")
        ->needs("--autoplay");
    // Captures happen on the route's capture paths and a guided run follows no route, so the two
    // cannot be combined.
    app.add_flag("--autoplay-guided", options.autoplayGuided,
                 "With --autoplay: no route, only the objective panels, a hint bought for every step and the "
                 "prompts; the summary names a step the hints do not lead through")
        ->needs("--autoplay")
        ->excludes("--autoplay-capture");
    addNumberOption<std::uint64_t>(app, "--seed", options.seed, {}, "Seed of the game's random numbers");
    app.add_option("--log-level", options.logLevel, "Lowest level written to standard error")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
    // WindowedGame::run takes the picture when its frame counter equals --frames; without a count
    // that moment would never come.
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the window after --frames frames and exit")
        ->needs(app.get_option("--frames"));
    addNumberOption<int>(app, "--width", options.width, {16, 8192}, "Window width");
    addNumberOption<int>(app, "--height", options.height, {16, 8192}, "Window height");
    addNumberOption<float>(
        app, "--render-scale", options.renderScale, {0.1f, 1.0f},
        "Draw the 3D view at this share of the window's resolution, the UI always at full (default 0.5)");
    addAdOptions(app, options.ads);
}

engine::ads::TestAdSettings LaunchOptions::adSettings() const {
    // A copy, so `ads` keeps what the command line asked for.
    engine::ads::TestAdSettings settings = ads;
    // `--console FILE` alone and `--autoplay all --headless` both turn this on. `--autoplay all`
    // in a window and `--headless` alone leave it as --ad-deterministic set it. It is never
    // switched off here.
    if (stepsItsOwnFrames() && !opensWindow()) settings.deterministic = true;
    return settings;
}
