#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace engine::platform {

struct WindowSettings {
    std::string title = "Hushed House";
    glm::ivec2 size{1280, 720};
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false; // for screenshots and tests: a real GL context, nothing on the desktop
};

// The game's window and its OpenGL 3.3 core context (current on the thread that opened it). It keeps track
// of its own state from the events it sees: size, focus, minimised, close requests, and F11 toggles
// fullscreen. The main loop pauses while shouldPause() holds.
class Window {
public:
    // Nothing when there is no display or no GL 3.3 context; `error` is one line saying so (and, with no
    // display, suggesting --headless). SDL's offscreen and dummy drivers count as no display unless
    // SDL_VIDEODRIVER names them.
    static std::unique_ptr<Window> open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event, then passes it on to `handler` (input, the UI) when one is given.
    void pollEvents(const std::function<void(const SDL_Event&)>& handler = {});
    // Sleeps until an event arrives or `timeoutMs` passes: a paused loop need not spin.
    void waitForEvents(int timeoutMs);
    void swap();

    glm::ivec2 size() const;         // in window units
    glm::ivec2 drawableSize() const; // in pixels: larger than size() on a high-DPI screen
    bool isFocused() const { return focused_; }
    bool isMinimised() const { return minimised_; }
    bool shouldPause() const { return minimised_ || !focused_; }
    bool quitRequested() const { return quitRequested_; }

    bool isFullscreen() const { return fullscreen_; }
    void setFullscreen(bool fullscreen);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    // False when the driver cannot sync to the display.
    bool setVsync(bool on);
    void setTitle(const std::string& title);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    void handle(const SDL_Event& event);

    std::unique_ptr<Impl> impl_;
    bool focused_ = true;
    bool minimised_ = false;
    bool quitRequested_ = false;
    bool fullscreen_ = false;
};

} // namespace engine::platform
