// The game's one window and its OpenGL ES 3.0 drawing context.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <memory>
#include <string>

struct WindowSettings {
    std::string title = "Marvolk";
    IVec2 size{1280, 720};  ///< Window size in screen units.
    bool fullscreen = false;
    bool vsync = false;
};

/// An SDL window with an OpenGL ES 3.0 context made current on the calling thread. Resizable; SDL's
/// synthesis of mouse events from touches and of touches from the mouse is off. SDL's offscreen driver
/// is used only when SDL_VIDEODRIVER asks for it (tests and benchmarks draw that way without a display).
class Window {
public:
    /// Process-wide set-up the application calls first, before anything allocates much: the allocator
    /// settings under which Mesa's software rasteriser runs at full speed, and SDL's input hints.
    static void PrepareProcess();

    /// Opens the window, or returns null with `failure` set to one line that says why (no display, or
    /// no OpenGL ES 3 context).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& failure);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Pixels of the drawing surface, which may differ from the window size on high-density screens.
    IVec2 DrawableSize() const;
    IVec2 Size() const;
    bool IsFullscreen() const { return _fullscreen; }
    /// Switches between a full-screen window on the current display and a plain window.
    void SetFullscreen(bool fullscreen);
    bool VSync() const { return _vsync; }
    void SetVSync(bool on);
    /// Shows what was drawn since the last swap.
    void Swap();
    /// The SDL window id, for matching window events.
    uint32_t Id() const { return _id; }
    /// The video driver in use, e.g. "x11" or "offscreen".
    std::string Driver() const;
    /// The context's version and renderer strings, for the start-up log line.
    std::string ContextDescription() const;

    /// Raised with the new drawable size whenever it changes, from whichever code pumps SDL's events.
    Event<IVec2> OnResized;

private:
    Window() = default;
    static int WatchEvents(void* self, void* event);
    void NoteResize();

    void* _window = nullptr;
    void* _context = nullptr;
    uint32_t _id = 0;
    bool _fullscreen = false;
    bool _vsync = false;
    IVec2 _drawable{};
};
