// The life of the program: the window (or none, headless), the loop that runs the world's frames, quit
// requests from the window, SIGTERM and SIGINT, focus and background notices, and frame pacing.
#pragma once

#include "engine/core/event.h"
#include "engine/core/frame_pacer.h"
#include "engine/host/input_events.h"
#include "engine/host/window.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class World;

struct ApplicationOptions {
    HostProfile profile = HostProfile::Desktop;
    bool headless = false;    ///< No window: drawing, sound and input do nothing.
    int64_t frameLimit = -1;  ///< Quit after this many frames; -1 runs until asked to quit.
    WindowSettings window;
};

class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The running application; null in tests that run a world without one.
    static Application* Current();

    /// Opens the window unless headless; false with a one-line reason.
    bool Open(std::string& failure);
    Window* GetWindow() const { return _window.get(); }
    const ApplicationOptions& Options() const { return _options; }
    bool IsPhone() const { return _options.profile == HostProfile::Phone; }

    /// Runs frames of `world` until a quit is requested, then raises `Quitting`.
    void Run(World& world);
    /// Asks the loop to end after this frame.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const;

    /// Frames a second to pace to; 0 or less runs as fast as it can.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }

    /// Raised once when the loop ends, before the world is torn down: last saves go here.
    Event<>& Quitting() { return _quitting; }
    /// Raised with true when the game goes to the background (the phone's focus loss) and false on return.
    Event<bool>& Paused() { return _paused; }
    /// Raised with the window's focus.
    Event<bool>& FocusChanged() { return _focusChanged; }

    /// Raised with each SDL event, as an opaque pointer, for the input translation of the host.
    Event<const void*>& SystemEvents() { return _systemEvents; }

    /// The language of the system, such as "zh-Hans" or "en", from the environment.
    static std::string SystemLanguage();

private:
    void PumpEvents();
    void Pace();

    ApplicationOptions _options;
    std::unique_ptr<Window> _window;
    bool _quitRequested = false;
    bool _hasFocus = true;
    int _targetFrameRate = 0;
    FramePacer _pacer;
    int64_t _frames = 0;
    Event<const void*> _systemEvents;
    Event<> _quitting;
    Event<bool> _paused;
    Event<bool> _focusChanged;
};
