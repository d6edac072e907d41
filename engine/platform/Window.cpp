/*
 * Wraps one SDL window and its OpenGL 3.3 core context. open starts SDL's video subsystem, turns
 * down a driver that would show nothing, then creates the window and the context; a failure on the
 * way fills `error`, releases what was acquired and returns null. From then on pollEvents empties
 * the SDL queue, letting handle update the quit, focus and minimised flags before the caller sees
 * each event. The other methods forward to SDL with the same window handle.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstring>

namespace engine::platform {
namespace {

// SDL falls back to a driver that shows nothing when it finds no display; only a driver someone chose by
// name (SDL_VIDEODRIVER, as the render checks do) may draw without one.
bool drawsNowhereUnasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An empty hint counts as no choice, just like an unset one.
    return !asked || !*asked;
}

} // namespace

// Owns the SDL handles and one count on the video subsystem. It is created only after
// SDL_InitSubSystem has succeeded, so the quit in its destructor balances that call. The context
// goes before its window and both before the subsystem; null handles are skipped, which lets open
// return halfway.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    if (drawsNowhereUnasked()) {
        error = std::string("no display to open a window on (SDL found only its ") +
                SDL_GetCurrentVideoDriver() + " video driver); run with --headless";
        // No Impl exists yet to do this. It comes after the message, which still asks SDL for the
        // driver's name.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.size.x, settings.size.y, flags);
    if (!impl->window) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("cannot create an OpenGL 3.3 core context (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    auto window = std::unique_ptr<Window>(new Window(std::move(impl)));
    window->fullscreen_ = settings.fullscreen;
    window->setVsync(settings.vsync);
    return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defaulted here, where Impl is complete: unique_ptr cannot delete a type that is only declared.
Window::~Window() = default;

void Window::pollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event);
        if (handler) handler(event);
    }
}

// Sleeps until an event arrives or the timeout passes. SDL_WaitEventTimeout takes the event off
// the queue, so it is pushed back for the next pollEvents to handle.
void Window::waitForEvents(int timeoutMs) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs)) SDL_PushEvent(&event);
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    // Key repeats are ignored, or holding F11 would keep switching back and forth.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullscreen();
    // Window events carry the id of their window; those of another window must not change this
    // one's flags.
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(impl_->window)) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
    case SDL_WINDOWEVENT_CLOSE: quitRequested_ = true; break;
    default: break;
    }
}

void Window::swap() { SDL_GL_SwapWindow(impl_->window); }

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(impl_->window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(impl_->window, &size.x, &size.y);
    return size;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP covers the screen at the desktop's resolution instead of changing
// the display mode. The flag follows only a successful switch, so it keeps matching the window
// when SDL refuses.
void Window::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = fullscreen;
}

bool Window::setVsync(bool on) {
    // Adaptive sync first: it tears a late frame rather than halving the rate.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return true;
    // Reached when sync is to be off, or when the driver refused the adaptive interval of -1;
    // false means that this interval was refused too.
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(impl_->window, title.c_str()); }

} // namespace engine::platform
