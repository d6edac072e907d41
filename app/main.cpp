// Hushed House: the command line, then the game headless (tests, the console, the autoplay bot) or in a
// window.
#include "CommandReader.h"
#include "LaunchOptions.h"
#include "PlatformSetup.h"
#include "WindowedGame.h"

#include "autoplay/Autoplay.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Console.h"
#include "engine/world/Engine.h"
#include "engine/store/Prefs.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

namespace {

// The number of the signal that asked the game to stop, 0 while none has.
volatile std::sig_atomic_t stopSignal = 0;

// SIGTERM and SIGINT end every kind of run between two frames, so that the scene unloads and the store
// saves as on a normal quit; a console waiting for its next command wakes at once (its poll() is cut short).
// With SA_RESETHAND a second signal ends a shutdown that hangs. A file-size limit makes a save fail, as a
// full disk would, instead of killing the game.
void installStopSignals() {
    struct sigaction stop {};
    stop.sa_handler = [](int signal) { stopSignal = signal; };
    sigemptyset(&stop.sa_mask);
    stop.sa_flags = SA_RESETHAND;
    for (int signal : {SIGTERM, SIGINT})
        sigaction(signal, &stop, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

// After a stop by a signal the game has shut down as on a normal quit; it then exits as shells report a
// program ended by that signal (128 + its number), so that a script can tell it did not finish on its own.
int stoppedStatus(const engine::Prefs& prefs) {
    const char* name = sigabbrev_np(stopSignal);
    engine::Log::info("stopped by SIG" + std::string(name ? name : std::to_string(stopSignal)) +
                      (prefs.hasPendingWrites() ? "; the stored settings could not be saved"
                                                : "; the stored settings are saved"));
    return 128 + stopSignal;
}

std::filesystem::path defaultScenesDir(const char* argv0) {
    std::error_code ignored;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ignored);
    if (exe.empty()) exe = argv0;
    std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "hushed-house" / "scenes";
    if (std::filesystem::exists(installed / "build.json")) return installed;
    return std::filesystem::path(HH_SOURCE_DIR) / "scenes";
}

int runConsole(engine::Engine& engine, const LaunchOptions& options, WindowedGame* window) {
    std::string error;
    std::unique_ptr<CommandReader> in = options.console == "-"
                                            ? CommandReader::standardInput(stopSignal)
                                            : CommandReader::open(options.console, stopSignal, error);
    if (!in) {
        std::cerr << "hushed-house: " << error << "\n";
        return 2;
    }
    engine::Console console(engine, options.frameSeconds);
    installConsoleCommands(console, engine);
    console.stopWhen(stopSignal);
    if (window) window->attach(engine, console);
    std::string line;
    while (!console.quitRequested() && in->next(line)) {
        std::string answer = console.execute(line);
        if (!answer.empty()) std::cout << answer << std::endl;
    }
    if (!in->error().empty()) {
        std::cerr << "hushed-house: " << in->error() << "\n";
        return 2;
    }
    return 0;
}

// The bot plays through the same console a test drives; in a window it keeps real time for the watcher.
int runAutoplay(engine::Engine& engine, const LaunchOptions& options, const std::filesystem::path& scenesDir,
                WindowedGame* window) {
    autoplay::AutoplaySettings settings;
    std::string error;
    if (!autoplay::AutoplaySettings::chaptersFor(options.autoplay, settings, error)) {
        std::cerr << "hushed-house: " << error << "\n";
        return 2;
    }
    settings.routes = scenesDir / "autoplay";
    settings.paced = window != nullptr;
    settings.captures = options.autoplayCaptures;
    settings.guided = options.autoplayGuided;
    engine::Console console(engine, options.frameSeconds);
    installConsoleCommands(console, engine);
    console.stopWhen(stopSignal);
    if (window) window->attach(engine, console);
    return autoplay::playChapters(console, engine, settings, std::cout);
}

// Without a console the headless game runs in real time, like the windowed one, until told to stop.
int runHeadless(engine::Engine& engine, const LaunchOptions& options) {
    using Clock = std::chrono::steady_clock;
    bool paced = !options.frames;
    auto next = Clock::now();
    auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(options.frameSeconds));
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine.step(options.frameSeconds);
        if (engine.quitRequested() || stopSignal) break;
        if (paced) {
            next += frameTime;
            std::this_thread::sleep_until(next);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Hushed House: a first-person horror escape game"};
    LaunchOptions options;
    addLaunchOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    engine::LogLevel level;
    engine::Log::parseLevel(options.logLevel, level);
    engine::Log::setStderrLevel(level);
    engine::Random::seed(options.seed);
    installStopSignals();

    std::filesystem::path scenesDir = options.scenesDir.empty() ? defaultScenesDir(argv[0]) : std::filesystem::path(options.scenesDir);
    engine::SceneFolder folder;
    std::string error;
    if (!engine::SceneFolder::open(scenesDir, folder, error)) {
        std::cerr << "hushed-house: " << error << "\n";
        return 2;
    }

    // The window opens first, so that with no display the game stops before it loads anything.
    std::unique_ptr<WindowedGame> window;
    if (options.opensWindow()) {
        window = WindowedGame::open(WindowedSettings::from(options, scenesDir), error);
        if (!window) {
            std::cerr << "hushed-house: " << error << "\n";
            return 1;
        }
    }

    engine::Engine engine;
    engine.setPrefs(options.dataDir.empty()
                        ? engine::Prefs::openDefault()
                        : engine::Prefs::openFile(std::filesystem::path(options.dataDir) / engine::Prefs::fileName));
    engine.scenes().setFolder(std::move(folder));
    installPlatform(engine, options, window != nullptr);

    const std::string& first = options.startScene.empty() ? engine.scenes().folder().buildList.front()
                                                           : options.startScene;
    int index = engine.scenes().folder().buildIndexOf(first);
    if (index < 0) {
        std::cerr << "hushed-house: scene \"" << first << "\" is not in " << (scenesDir / "build.json").string() << "\n";
        return 2;
    }
    if (!engine.scenes().loadSceneNow(index)) {
        std::cerr << "hushed-house: scene \"" << first << "\" could not start (see the errors above)\n";
        shutdownPlatform();
        return 1;
    }
    int status = !options.console.empty()  ? runConsole(engine, options, window.get())
                 : !options.autoplay.empty() ? runAutoplay(engine, options, scenesDir, window.get())
                 : window                  ? window->run(engine, stopSignal)
                                           : runHeadless(engine, options);
    engine.scenes().unloadAll();
    engine.prefs().flush();
    shutdownPlatform();
    return stopSignal ? stoppedStatus(engine.prefs()) : status;
}
