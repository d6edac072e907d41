// Hushed House: the command line, then the game headless (tests, the console, the autoplay bot) or in a
// window.
#include "LaunchOptions.h"
#include "PlatformSetup.h"
#include "WindowedGame.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Console.h"
#include "engine/world/Engine.h"
#include "engine/store/Prefs.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

volatile std::sig_atomic_t interrupted = 0;

std::filesystem::path defaultScenesDir(const char* argv0) {
    std::error_code ignored;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ignored);
    if (exe.empty()) exe = argv0;
    std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "hushed-house" / "scenes";
    if (std::filesystem::exists(installed / "build.json")) return installed;
    return std::filesystem::path(HH_SOURCE_DIR) / "scenes";
}

int runConsole(engine::Engine& engine, const LaunchOptions& options, WindowedGame* window) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (options.console != "-") {
        // A folder opens as a stream that reads nothing, which would end the run at once with no answer.
        std::error_code ignored;
        if (std::filesystem::is_directory(options.console, ignored)) {
            std::cerr << "hushed-house: the console file " << options.console << " is a folder\n";
            return 2;
        }
        file.open(options.console);
        if (!file) {
            std::cerr << "hushed-house: cannot read the console file " << options.console << "\n";
            return 2;
        }
        in = &file;
    }
    engine::Console console(engine, options.frameSeconds);
    installConsoleCommands(console, engine);
    if (window) window->attach(engine, console);
    std::string line;
    while (!console.quitRequested() && std::getline(*in, line)) {
        std::string answer = console.execute(line);
        if (!answer.empty()) std::cout << answer << std::endl;
    }
    return 0;
}

// Without a console the headless game runs in real time, like the windowed one, until told to stop.
int runHeadless(engine::Engine& engine, const LaunchOptions& options) {
    using Clock = std::chrono::steady_clock;
    bool paced = !options.frames;
    auto next = Clock::now();
    auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(options.frameSeconds));
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine.step(options.frameSeconds);
        if (engine.quitRequested() || interrupted) break;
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
    std::signal(SIGINT, [](int) { interrupted = 1; });
    std::signal(SIGTERM, [](int) { interrupted = 1; });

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
    int status = !options.console.empty() ? runConsole(engine, options, window.get())
                 : window                 ? window->run(engine, interrupted)
                                          : runHeadless(engine, options);
    engine.scenes().unloadAll();
    shutdownPlatform();
    return status;
}
