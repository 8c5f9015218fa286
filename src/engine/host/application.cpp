/*
 * Owns the window and drives the world's frames. Each turn of `Run` hands out the waiting SDL
 * events, runs one frame, shows it and sleeps until the next is due. A window event, a call to
 * `Quit` and a signal all meet in `QuitRequested`, which the loop tests. `Open` has to come before
 * `Run` if there is to be a window.
 */
#include "engine/host/application.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace {
Application* s_current = nullptr;
std::atomic<bool> s_signalled{false};

// Stores a flag and nothing more, since logging or saving is not allowed inside a signal handler;
// `Run` acts on it at its next test.
extern "C" void OnSignal(int) { s_signalled = true; }

void InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
}  // namespace

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
    s_current = this;
    // Cleared so that a signal that ended an earlier application does not stop this one at once.
    s_signalled = false;
    InstallSignalHandlers();
}

Application::~Application() {
    // The window goes while `Current` still answers with this application.
    _window.reset();
    if (s_current == this) s_current = nullptr;
}

Application* Application::Current() { return s_current; }

bool Application::Open(std::string& failure) {
    if (_options.headless) return true;
    _window = Window::Open(_options.window, failure);
    return _window != nullptr;
}

bool Application::QuitRequested() const { return _quitRequested || s_signalled; }

void Application::Run(World& world) {
    while (!QuitRequested()) {
        PumpEvents();
        // A quit found among the events ends the loop before another frame is run.
        if (QuitRequested()) break;
        world.RunFrame();
        if (_window) _window->Swap();
        // With a limit of 3 the third frame asks to quit. A negative limit fails the first test,
        // so the frames are not even counted.
        if (_options.frameLimit >= 0 && ++_frames >= _options.frameLimit) Quit();
        Pace();
    }
    if (s_signalled) Log::Info("Quitting on a signal.");
    _quitting.Raise();
}

void Application::PumpEvents() {
    if (!_window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Listeners get a pointer to the local event, which the next poll overwrites, so they must
        // be done with it before they return.
        _systemEvents.Raise(&event);
        if (event.type == SDL_QUIT) _quitRequested = true;
        if (event.type != SDL_WINDOWEVENT || event.window.windowID != _window->Id()) continue;
        const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        const bool lost = event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
        // Only a change of focus goes on. `_hasFocus` starts as true, so a first notice of gained
        // focus raises nothing.
        if ((!gained && !lost) || gained == _hasFocus) continue;
        _hasFocus = gained;
        _focusChanged.Raise(gained);
        // On a phone, losing focus is being sent to the background.
        if (IsPhone()) _paused.Raise(lost);
    }
}

void Application::Pace() {
    const double now = Time::RealNow();
    const double wait = _pacer.NextFrameAt(now, _targetFrameRate) - now;
    // One sleep to the deadline: the thread gives up the core instead of spinning for the last moment.
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

std::string Application::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The values C and POSIX name no language, so the next variable is tried, as it is for one
        // unset or empty.
        if (!value || !*value || std::string_view(value) == "C" || std::string_view(value) == "POSIX") continue;
        const std::string_view text(value);
        if (text.starts_with("zh")) return "zh-Hans";
        // Cuts off region, encoding and modifier: de_DE.UTF-8 gives "de". Without any of these
        // marks the whole text is kept.
        return std::string(text.substr(0, text.find_first_of("_.@")));
    }
    return "en";
}
