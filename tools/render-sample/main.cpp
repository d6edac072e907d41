// Renders the sample room: a screenshot after a number of frames, or the frame rate over a few seconds.
#include "SampleRoom.h"

#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// CPU time of every thread of the process, Mesa's rasteriser threads included: on a loaded machine it tells
// what a frame costs better than the wall clock does.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Left at the defaults, run() draws in a window until a quit is requested. `frames` matters only
// together with a screenshot path.
struct Options {
    std::string screenshot;
    int width = 1280;
    int height = 720;
    int frames = 3;
    double benchSeconds = 0.0;
    bool shop = false;
};

int run(const Options& options) {
    engine::platform::WindowSettings settings;
    settings.title = "Hushed House: render sample";
    settings.size = {options.width, options.height};
    settings.resizable = false;
    // Waiting for the display would cap the measured rate and slow a screenshot, so vsync is on
    // only when neither is asked for. A benchmark keeps its window visible even if it also takes a
    // screenshot.
    settings.vsync = options.benchSeconds <= 0.0 && options.screenshot.empty();
    settings.hidden = !options.screenshot.empty() && options.benchSeconds <= 0.0;
    std::string error;
    const auto window = engine::platform::Window::open(settings, error);
    if (!window) {
        std::fprintf(stderr, "render-sample: %s\n", error.c_str());
        return 1;
    }
    // Window, renderer and room are made in this order and destroyed in reverse, so the renderer
    // goes while its window is still open.
    const auto renderer = engine::render::GlRenderer::create({}, error);
    if (!renderer) {
        std::fprintf(stderr, "render-sample: %s\n", error.c_str());
        return 1;
    }
    const SampleRoom room(*renderer);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto seconds = [&] { return std::chrono::duration<float>(Clock::now() - start).count(); };
    const bool benchmarking = options.benchSeconds > 0.0;
    int frame = 0;
    Clock::time_point benchStart = start;
    double benchCpuStart = 0.0;
    for (;; ++frame) {
        window->pollEvents();
        if (window->quitRequested()) return 0;
        const glm::ivec2 size = window->drawableSize();
        // Screenshots are taken at a fixed time so they come out the same on every run.
        const float time = benchmarking ? seconds() : 1.0f + static_cast<float>(frame) / 60.0f;
        renderer->render(room.frame(size, time, options.shop), size);
        // `frame` counts from 0: with 3 frames asked for, the shot is taken at frame 2, at time 1
        // + 2 / 60. It comes before the swap, while the frame just drawn is still the current one.
        if (!options.screenshot.empty() && frame + 1 == options.frames) {
            if (!renderer->saveScreenshot(options.screenshot, error)) {
                std::fprintf(stderr, "render-sample: %s\n", error.c_str());
                return 1;
            }
            std::printf("render-sample: wrote %s (%dx%d, %zu boxes)\n", options.screenshot.c_str(), size.x, size.y,
                        room.boxCount());
            // With both options given, the loop carries on after the screenshot until the
            // benchmark is done.
            if (!benchmarking) return 0;
        }
        window->swap();
        // The first frames fill Mesa's shader cache; leave them out of the figure.
        if (benchmarking && frame == 10) {
            benchStart = Clock::now();
            benchCpuStart = processCpuSeconds();
        }
        if (benchmarking && frame > 10) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - benchStart).count();
            if (elapsed >= options.benchSeconds) {
                // At frame 310 after 5 seconds, 300 frames count: 60 fps and 16.67 ms per frame.
                // The CPU figure can exceed that time when several threads work at once.
                const int counted = frame - 10;
                const auto& stats = renderer->stats();
                const double cpuMs = 1000.0 * (processCpuSeconds() - benchCpuStart) / counted;
                std::printf("render-sample: %dx%d, %zu boxes (%d instances drawn, %d draw calls): %.1f fps, "
                            "%.2f ms per frame, %.2f ms of CPU time per frame over all threads\n",
                            size.x, size.y, room.boxCount(), stats.meshInstances, stats.drawCalls, counted / elapsed,
                            1000.0 * elapsed / counted, cpuMs);
                return 0;
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Renders the sample room of the house: a screenshot, or the frame rate"};
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame and exit");
    app.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(16, 8192));
    app.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(16, 8192));
    app.add_option("--frames", options.frames, "Frames to render before the screenshot")->check(CLI::Range(1, 100000));
    // The range shuts out 0, so in run() a positive benchSeconds means the option was given.
    app.add_option("--bench", options.benchSeconds, "Measure frames per second for this many seconds")
        ->check(CLI::Range(0.1, 3600.0));
    app.add_flag("--shop", options.shop, "Show the shop's turntable camera in a corner panel");
    // On a bad option, or on --help, this macro prints the message and returns from main, so run()
    // sees only values that passed the checks.
    CLI11_PARSE(app, argc, argv);
    return run(options);
}
