/*
 * Opens SDL's video subsystem, a window and its OpenGL ES 3 context, and takes them down again in
 * the destructor. Open fills a Window step by step, so a step that fails can simply return and the
 * destructor undoes what exists by then. Size changes arrive by two routes, an SDL event watch and
 * SetFullscreen, and both end in NoteResize, which raises OnResized only when the drawable size
 * differs from the last one kept.
 */
#include "engine/host/window.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace {
constexpr uint32_t VideoSubsystem = SDL_INIT_VIDEO;

SDL_Window* Native(void* window) { return static_cast<SDL_Window*>(window); }

// With these left on, one touch could arrive both as a finger event and as a mouse event. Open
// sets them again, so they hold even if PrepareProcess was not called.
void SetInputHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

/// True when SDL fell back to its offscreen driver although nobody asked for it: there is no display.
bool FellBackToOffscreen() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") == 0 && !(asked && std::strcmp(asked, "offscreen") == 0);
}

// SDL reads these attributes when it creates the window and the context, so this must run before
// SDL_CreateWindow.
bool RequestContext() {
    return SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES) == 0 &&
           SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3) == 0 &&
           SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0) == 0 &&
           SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1) == 0 && SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24) == 0 &&
           SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8) == 0;
}

using GetString = const unsigned char* (*)(unsigned int);
// Needs a current context. Gives an empty string when the function or the string is missing, since
// a std::string cannot be built from null.
std::string ContextString(unsigned int name) {
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get ? get(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}
constexpr unsigned int GlVersion = 0x1F02, GlRenderer = 0x1F01;
}  // namespace

void Window::PrepareProcess() {
    // Blocks under 32 MiB come from the heap instead of their own mapping, and up to 256 MiB of
    // free heap top is kept, so big buffers are reused without fresh page faults.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    SetInputHints();
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& failure) {
    SetInputHints();
    if (SDL_InitSubSystem(VideoSubsystem) != 0) {
        failure = fmt::format("no display: {}", SDL_GetError());
        return nullptr;
    }
    if (FellBackToOffscreen()) {
        // No Window exists yet whose destructor would do this, so the subsystem is released by
        // hand.
        SDL_QuitSubSystem(VideoSubsystem);
        failure = "no display: set DISPLAY to an X server (for example Xvfb) or run under a desktop session";
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    if (!RequestContext()) {
        failure = fmt::format("no OpenGL ES 3 context: {}", SDL_GetError());
        return nullptr;
    }
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.size.x, settings.size.y, flags);
    if (!window->_window) {
        failure = fmt::format("no window: {}", SDL_GetError());
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(Native(window->_window));
    if (!window->_context) {
        failure = fmt::format("no OpenGL ES 3 context: {}", SDL_GetError());
        return nullptr;
    }
    // Stays 0 if the query fails, which the check below then rejects.
    int major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    if (major < 3) {
        failure = fmt::format("no OpenGL ES 3 context: the driver offers only {}", ContextString(GlVersion));
        return nullptr;
    }
    window->_id = SDL_GetWindowID(Native(window->_window));
    window->_fullscreen = settings.fullscreen;
    window->SetVSync(settings.vsync);
    // Recorded before the watch is added, so the opening size does not count as a change.
    window->_drawable = window->DrawableSize();
    SDL_AddEventWatch(reinterpret_cast<SDL_EventFilter>(&Window::WatchEvents), window.get());
    return window;
}

Window::~Window() {
    // The watch holds a raw pointer to this object, so it goes first. Open adds it only after
    // setting _id; a zero _id means there is none to remove.
    if (_id) SDL_DelEventWatch(reinterpret_cast<SDL_EventFilter>(&Window::WatchEvents), this);
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(Native(_window));
    SDL_QuitSubSystem(VideoSubsystem);
}

int Window::WatchEvents(void* self, void* event) {
    auto* window = static_cast<Window*>(self);
    const auto* sdl = static_cast<const SDL_Event*>(event);
    if (sdl->type == SDL_WINDOWEVENT && sdl->window.windowID == window->_id &&
        sdl->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        window->NoteResize();
    // SDL ignores what an event watch returns.
    return 1;
}

void Window::NoteResize() {
    const IVec2 drawable = DrawableSize();
    if (drawable == _drawable) return;
    // Stored before raising, so a handler that leads back here finds nothing new.
    _drawable = drawable;
    OnResized.Raise(drawable);
}

IVec2 Window::DrawableSize() const {
    IVec2 size{};
    SDL_GL_GetDrawableSize(Native(_window), &size.x, &size.y);
    return size;
}

IVec2 Window::Size() const {
    IVec2 size{};
    SDL_GetWindowSize(Native(_window), &size.x, &size.y);
    return size;
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == _fullscreen) return;
    if (SDL_SetWindowFullscreen(Native(_window), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("The window could not change to {}: {}", fullscreen ? "full screen" : "a window", SDL_GetError());
        // _fullscreen keeps its old value, so the same request can be tried again.
        return;
    }
    _fullscreen = fullscreen;
    NoteResize();
}

void Window::SetVSync(bool on) {
    // Some drivers refuse a swap interval; the game then runs unsynchronised, which is only a cost.
    _vsync = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 ? on : false;
}

void Window::Swap() { SDL_GL_SwapWindow(Native(_window)); }

std::string Window::Driver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

std::string Window::ContextDescription() const {
    return fmt::format("{} ({})", ContextString(GlVersion), ContextString(GlRenderer));
}
