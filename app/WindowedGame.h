#pragma once

#include "engine/platform/SaveProblemNotice.h"
#include "engine/platform/Window.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Handle.h"

#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace engine {
class Console;
class Engine;
class Scene;
} // namespace engine

struct LaunchOptions;

struct WindowedSettings {
    glm::ivec2 size{1280, 720};
    float renderScale = 1.0f;        // the 3D view's share of the window's resolution
    std::string screenshot;          // write this PNG after `frames` frames and stop
    std::optional<long long> frames; // stop after this many frames
    std::filesystem::path assetsDir; // its ui/ folder holds the sprites, textures/ the surface textures
    std::filesystem::path bindingsFile;

    // The bindings file sits beside the store, the assets beside the scene folder.
    static WindowedSettings from(const LaunchOptions& options, const std::filesystem::path& scenesDir);
};

// The game as a player sees it: a window, the scene drawn with OpenGL, sound, and the player's devices. The
// game always steps 1/60 s per frame (frame-counted effects need a steady rate); the loop paces itself to
// that, sleeps while the window is minimised or in the background, and never catches up afterwards.
class WindowedGame {
public:
    // Nothing when there is no display or no GL 3.3 context; `error` is one line saying so.
    static std::unique_ptr<WindowedGame> open(WindowedSettings settings, std::string& error);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Runs until the window closes, the game quits, `stopRequested` turns true or the frame count is reached.
    int run(engine::Engine& engine, const volatile std::sig_atomic_t& stopRequested);
    // Draws every frame the console steps, unpaced, and adds `screenshot FILE` to it: a console run that
    // shows what a player would see (the menu's panels, the torch shop) and can photograph it.
    void attach(engine::Engine& engine, engine::Console& console);

private:
    WindowedGame(WindowedSettings settings, std::unique_ptr<engine::platform::Window> window,
                 std::unique_ptr<engine::render::GlRenderer> renderer);

    void loadBindings() const;
    void handleEvent(const SDL_Event& event);
    bool pressAdButton(glm::vec2 windowPoint) const;
    void followLookButton();
    void drawFrame(engine::Engine& engine);
    engine::render::TextureId sprite(const std::string& name);
    engine::render::TextureId renderTexture(const std::string& name);
    // A material's texture under assets/textures/, loaded the first time a surface shows it.
    engine::render::TextureId surfaceTexture(const std::string& file);

    WindowedSettings settings_;
    std::unique_ptr<engine::platform::Window> window_;
    std::unique_ptr<engine::render::GlRenderer> renderer_;
    engine::render::SceneRenderer sceneRenderer_;
    engine::render::RenderFrame frame_;
    engine::platform::SaveProblemNotice saveNotice_;
    std::map<std::string, engine::render::TextureId> sprites_;
    std::map<std::string, engine::render::TextureId> renderTextures_;
    std::map<std::string, engine::render::TextureId, std::less<>> surfaceTextures_;
    bool fullscreenKeyThisFrame_ = false;
    bool lookCaptured_ = false;
    engine::Engine* engine_ = nullptr; // the game being shown, from run() or attach()
};
