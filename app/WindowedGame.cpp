/*
 * Shows a running engine in a window and feeds it the player's input. WindowedSettings::from works
 * out the paths, open() makes the window and then the renderer, and one of two drivers takes over:
 * run() owns the frame loop, while attach() hooks drawing onto the frames the console steps. Both
 * use handleEvent for input and drawFrame for the picture. Both also set `engine_` first, because
 * the input helpers read it without a check. Textures are made on first use and cached by name.
 */
#include "WindowedGame.h"

#include "engine/platform/Console.h"

#include "LaunchOptions.h"

#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Console.h"
#include "engine/platform/SaveProblemNotice.h"
#include "engine/platform/TestAdOverlay.h"
#include "engine/world/Engine.h"
#include "engine/store/Prefs.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kPausedWaitMs = 100;

const Clock::duration kFrameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameSeconds));

// SDL can report one touch twice, as a finger event and as a made-up mouse event. The mouse copy
// is left out so that one tap presses once.
bool isPointerPress(const SDL_Event& event) {
    return (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID) || event.type == SDL_FINGERDOWN;
}

bool isPointerEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return true;
    default: return false;
    }
}

// Null while no ad networks run, so callers must test the result.
engine::ads::TestAdScreen* adScreen() {
    return engine::ads::AdNetworks::running() ? &engine::ads::AdNetworks::current().screen() : nullptr;
}

} // namespace

WindowedSettings WindowedSettings::from(const LaunchOptions& options, const std::filesystem::path& scenesDir) {
    WindowedSettings settings;
    settings.size = {options.width, options.height};
    settings.renderScale = options.renderScale;
    settings.screenshot = options.screenshot;
    settings.frames = options.frames;
    std::filesystem::path scenes = scenesDir.lexically_normal();
    // A trailing slash survives normalising as an empty file name. Without this step
    // `data/scenes/` would have `data/scenes` as its parent; with it, both spellings look for
    // `data/assets`.
    if (!scenes.has_filename()) scenes = scenes.parent_path();
    const std::filesystem::path besideScenes = scenes.parent_path() / "assets";
    std::error_code ignored;
    // With no assets folder beside the scenes, or one that cannot be examined, the source tree's
    // assets are used; its path is fixed at build time by HH_SOURCE_DIR.
    settings.assetsDir = std::filesystem::is_directory(besideScenes, ignored) ? besideScenes
                                                                              : std::filesystem::path(HH_SOURCE_DIR) / "assets";
    const std::filesystem::path dataDir = options.dataDir.empty() ? engine::Prefs::defaultDirectory()
                                                                  : std::filesystem::path(options.dataDir);
    settings.bindingsFile = dataDir / "bindings.json";
    return settings;
}

std::unique_ptr<WindowedGame> WindowedGame::open(WindowedSettings settings, std::string& error) {
    engine::platform::WindowSettings window;
    window.size = settings.size;
    const bool screenshot = !settings.screenshot.empty();
    // A screenshot run shows nothing to a player, so its window stays hidden and its frames do not
    // wait for the display.
    window.hidden = screenshot;
    window.vsync = !screenshot;
    auto opened = engine::platform::Window::open(window, error);
    if (!opened) return nullptr;
    engine::render::GlRendererSettings rendering;
    rendering.renderScale = settings.renderScale;
    // create() is given no window and relies on the one just opened, so the order matters. If it
    // fails, `opened` closes the window on return.
    auto renderer = engine::render::GlRenderer::create(rendering, error);
    if (!renderer) return nullptr;
    // A failure here does not keep the game from opening. The destructor makes the matching quit
    // call, and no early return follows that could leave the two unpaired.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    return std::unique_ptr<WindowedGame>(new WindowedGame(std::move(settings), std::move(opened), std::move(renderer)));
}

// The texture callbacks hold `this`, so the object must stay at its address; open() hands it out
// by pointer. Members are destroyed in reverse order, so the renderer goes before the window it
// draws in: keep `window_` declared first.
WindowedGame::WindowedGame(WindowedSettings settings, std::unique_ptr<engine::platform::Window> window,
                           std::unique_ptr<engine::render::GlRenderer> renderer)
    : settings_(std::move(settings)), window_(std::move(window)), renderer_(std::move(renderer)),
      sceneRenderer_({[this](const std::string& name) { return sprite(name); },
                      [this](const std::string& name) { return renderTexture(name); },
                      {},
                      [this](const std::string& file) { return surfaceTexture(file); }}) {}

// Gives the mouse back if the game ends in the middle of a look drag. This body runs before
// `window_` is destroyed.
WindowedGame::~WindowedGame() {
    if (lookCaptured_) SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int WindowedGame::run(engine::Engine& engine, const volatile std::sig_atomic_t& stopRequested) {
    engine_ = &engine;
    loadBindings();
    const bool screenshot = !settings_.screenshot.empty();
    auto next = Clock::now();
    // The counter moves only after a drawn frame, so rounds spent paused do not use up --frames. A
    // count of 0 returns before any step.
    for (long long frame = 0; !settings_.frames || frame < *settings_.frames;) {
        // Cleared before the events are polled, so the mark covers this round's F11 press and no
        // older one.
        fullscreenKeyThisFrame_ = false;
        window_->pollEvents([&](const SDL_Event& event) { handleEvent(event); });
        if (window_->quitRequested() || engine.quitRequested() || stopRequested) break;
        // A screenshot run goes on regardless, since nobody could bring its hidden window back to
        // end a pause.
        if (window_->shouldPause() && !screenshot) {
            window_->waitForEvents(kPausedWaitMs);
            // The schedule restarts here, so time spent paused is not owed afterwards.
            next = Clock::now();
            continue;
        }
        const glm::ivec2 size = window_->size();
        // Set before the step, so the UI works with the current window size in this frame.
        if (auto* ui = engine.system<engine::UiSystem>()) ui->setScreenSize(glm::vec2(size));
        engine.step(kFrameSeconds);
        followLookButton();
        drawFrame(engine);
        ++frame;
        // With `--frames 3` the counter reaches 3 after the third draw. The picture is read before
        // any swap, because the back buffer's content is not defined after one. The exit code is 1
        // when the file cannot be written.
        if (screenshot && settings_.frames && frame == *settings_.frames) {
            std::string error;
            if (!renderer_->saveScreenshot(settings_.screenshot, error)) {
                engine::Log::error(error);
                return 1;
            }
            engine::Log::info("wrote the screenshot " + settings_.screenshot);
            return 0;
        }
        window_->swap();
        if (screenshot) continue;
        // Vsync paces a 60 Hz display by itself; this holds the rate on faster ones and without vsync, and a
        // frame that ran late moves the schedule instead of being caught up.
        next += kFrameTime;
        const auto now = Clock::now();
        // Say a frame is due at 100 ms. At 110 ms the sleep returns at once and the schedule
        // stands, so the next frame takes up the small delay. At 120 ms it is more than one frame
        // (about 16.7 ms) late, and the schedule restarts from now.
        if (now > next + kFrameTime) next = now;
        else std::this_thread::sleep_until(next);
    }
    return 0;
}

// The callbacks registered here keep `this` and the engine by address, so both must outlive the
// console's use of them.
void WindowedGame::attach(engine::Engine& engine, engine::Console& console) {
    engine_ = &engine;
    loadBindings();
    // Leaves the swap to its callers, because the screenshot has to be read between drawing and
    // swapping.
    auto present = [this, &engine] {
        window_->pollEvents([&](const SDL_Event& event) { handleEvent(event); });
        if (auto* ui = engine_->system<engine::UiSystem>()) ui->setScreenSize(glm::vec2(window_->size()));
        drawFrame(engine);
    };
    // Set once ahead of the first step, so that step already has this window's size; `present`
    // renews it only after a step.
    if (auto* ui = engine_->system<engine::UiSystem>()) ui->setScreenSize(glm::vec2(window_->size()));
    console.onFrameStepped([this, present] {
        present();
        window_->swap();
    });
    // The back buffer is read before the swap, so the frame is drawn again for the picture.
    console.addCommand("screenshot", "screenshot FILE", [this, present](const engine::Console::Arguments& args,
                                                                        engine::Console::Answer& answer) {
        if (args.size() != 1) throw engine::CommandError("usage: screenshot FILE");
        present();
        std::string error;
        if (!renderer_->saveScreenshot(args[0], error)) throw engine::CommandError(error);
        window_->swap();
        answer["file"] = args[0];
    });
}

// The bindings live beside the store; a first run writes the defaults there for the player to edit, and a
// broken file is left as it is for the player to fix while the game plays on the defaults.
void WindowedGame::loadBindings() const {
    auto* input = engine_->system<engine::InputSystem>();
    if (!input || settings_.bindingsFile.empty()) return;
    std::string error;
    std::error_code ignored;
    if (!std::filesystem::exists(settings_.bindingsFile, ignored)) {
        if (!input->mapper().bindings().save(settings_.bindingsFile, error)) engine::Log::warning(error);
        // Nothing to load: the mapper already holds the defaults just written.
        return;
    }
    if (!input->mapper().bindings().load(settings_.bindingsFile, error))
        engine::Log::warning(error + "; playing with the default controls");
}

void WindowedGame::handleEvent(const SDL_Event& event) {
    // For an added device `which` is a device index, for a removed one an instance id. That is why
    // opening takes it directly and closing has to look the pad up.
    if (event.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED)
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) SDL_GameControllerClose(pad);
    // Remembered for followLookButton, which leaves the full-screen toggle alone in a frame with
    // an F11 press.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) fullscreenKeyThisFrame_ = true;

    const glm::ivec2 size = window_->size();
    // A full-screen ad covers the game: pointers go to its buttons only.
    const engine::ads::TestAdScreen* ads = adScreen();
    if (ads && ads->fullScreenAd() && isPointerEvent(event)) {
        if (isPointerPress(event)) {
            // Finger positions are fractions of the window and mouse positions are already window
            // coordinates: a finger at x 0.5 in a 1280 wide window becomes 640.
            const glm::vec2 point = event.type == SDL_FINGERDOWN
                                        ? glm::vec2(event.tfinger.x * float(size.x), event.tfinger.y * float(size.y))
                                        : glm::vec2(float(event.button.x), float(event.button.y));
            pressAdButton(point);
        }
        // Also reached by moves, releases and presses beside the buttons, so none of them gets to
        // the game underneath. Keys and pads still pass on below.
        return;
    }
    auto* input = engine_->system<engine::InputSystem>();
    if (!input) return;
    engine::handleSdlEvent(input->mapper(), event, size.x, size.y);
    // During a look drag the mouse is in relative mode and its position points at nothing, so the
    // UI gets no hover.
    if (event.type == SDL_MOUSEMOTION && !lookCaptured_)
        if (auto* ui = engine_->system<engine::UiSystem>()) ui->hover({float(event.motion.x), float(event.motion.y)});
}

// The button areas come from the same window size that drawFrame gives the overlay, so what is
// pressed matches what is drawn. Close is tested first and would win where the two overlap.
bool WindowedGame::pressAdButton(glm::vec2 windowPoint) const {
    engine::ads::TestAdScreen* ads = adScreen();
    if (!ads) return false;
    const auto buttons = engine::platform::TestAdOverlay::buttons(glm::vec2(window_->size()));
    if (buttons.close.contains(windowPoint)) return ads->pressClose();
    if (buttons.skip.contains(windowPoint)) return ads->pressSkip();
    return false;
}

// The cursor stays free over menus and buttons; a mouse drag that looks around captures it until release.
void WindowedGame::followLookButton() {
    auto* ui = engine_->system<engine::UiSystem>();
    const bool held = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    // A drag looks around only if the UI reports no target for the held mouse pointer; a press
    // that began on a button keeps the cursor free. Without a UI system the mouse is not captured.
    const bool looking = held && ui && ui->heldBy(engine::PointerEvent::kMousePointer) == engine::PointerTarget::None;
    // SDL is called only when the state changes, not on every frame of a drag.
    if (looking != lookCaptured_) {
        SDL_SetRelativeMouseMode(looking ? SDL_TRUE : SDL_FALSE);
        lookCaptured_ = looking;
    }
    auto* input = engine_->system<engine::InputSystem>();
    if (input && input->frame().wasPressed(engine::actions::kFullscreen) && !fullscreenKeyThisFrame_)
        window_->toggleFullscreen();
}

// The scene is built into `frame_` first, then the ad overlay and the save notice are added to
// that same frame, and render() draws it all at the end. Window size and drawable size are passed
// separately because they differ on high-density displays.
void WindowedGame::drawFrame(engine::Engine& engine) {
    engine::render::SceneRenderer::Sources sources;
    sources.model = engine.system<engine::RenderModelSystem>();
    sources.scenes = &engine.scenes();
    sources.windowSize = glm::vec2(window_->size());
    sources.drawableSize = window_->drawableSize();
    sceneRenderer_.buildFrame(sources, frame_);
    if (const engine::ads::TestAdScreen* ads = adScreen())
        engine::platform::TestAdOverlay::draw(*ads, sources.windowSize, sources.drawableSize, frame_);
    saveNotice_.update(engine.prefs().saveProblem(), engine.time().unscaledDeltaTime());
    saveNotice_.draw(sources.windowSize, sources.drawableSize, frame_);
    renderer_->render(frame_, sources.drawableSize);
}

engine::render::TextureId WindowedGame::sprite(const std::string& name) {
    auto found = sprites_.find(name);
    if (found != sprites_.end()) return found->second;
    std::string error;
    const engine::render::TextureId texture = renderer_->loadTexture((settings_.assetsDir / "ui" / name).string(), error);
    if (!texture) engine::Log::warning("UI sprite \"" + name + "\": " + error);
    // A failed load is cached too, so a missing file is warned about once and not tried again on
    // each frame.
    sprites_.emplace(name, texture);
    return texture;
}

// Works like sprite(), failures included, but keeps its own map, so a file in textures/ cannot be
// mistaken for one of the same name in ui/.
engine::render::TextureId WindowedGame::surfaceTexture(const std::string& file) {
    auto found = surfaceTextures_.find(file);
    if (found != surfaceTextures_.end()) return found->second;
    std::string error;
    const engine::render::TextureId texture =
        renderer_->loadTexture((settings_.assetsDir / "textures" / file).string(), error);
    if (!texture) engine::Log::warning("surface texture \"" + file + "\": " + error);
    surfaceTextures_.emplace(file, texture);
    return texture;
}

// No file stands behind these names: the first request creates a render target of the default
// Look's size. Later requests return the same id, so drawing into a name and showing it meet in
// one texture.
engine::render::TextureId WindowedGame::renderTexture(const std::string& name) {
    auto found = renderTextures_.find(name);
    if (found != renderTextures_.end()) return found->second;
    const engine::render::TextureId texture = renderer_->createRenderTarget(engine::render::SceneRenderer::Look{}.renderTextureSize);
    renderTextures_.emplace(name, texture);
    return texture;
}
