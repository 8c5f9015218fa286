/*
 * Builds the input, sound, physics, drawing and interface services for one world, each after those
 * it is made from, and ties them to the world's frame and the application's events. SDL events run
 * from the application through `_hostInput` into `_input`; a resize runs from the window to the
 * renderer and the interface. Without a window the same steps are taken with a fixed size and a
 * null device. The destructor cuts the links before it frees what they lead to.
 */
#include "engine/host/engine.h"

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/host/application.h"
#include "engine/render/gl_render_device.h"
#include "engine/render/null_render_device.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_screen.h"

#include <SDL.h>

namespace {
Engine* s_current = nullptr;
}

Engine::Engine(World& world, Application* application, HostProfile profile, bool headless)
    : _world(world), _profile(profile) {
    if (s_current) Log::Error("A second engine was made while one runs; the new one takes over.");
    s_current = this;
    _input = std::make_unique<InputSystem>();
    Window* window = application ? application->GetWindow() : nullptr;
    _hostInput = std::make_unique<InputEvents>(*_input, profile, window ? window->Size() : IVec2(1280, 720));
    world.AddSystem(*_input, SystemPhase::ReadInput);
    _audio = SceneAudio::Start(world, headless);
    _physics = std::make_unique<ScenePhysics>(world);
    StartDrawing(window);
    _ui = std::make_unique<UiSystem>(*_input);
    // Asked anew through the lambda each time, so the answer follows every later capture or
    // release of the mouse.
    _ui->SetPointerBlocked([this] { return _hostInput->MouseCaptured(); });
    world.AddSystem(*_ui, SystemPhase::PointerInput);
    world.AddSystem(*_ui, SystemPhase::Draw);
    // The overlay takes the renderer's device, so it can only be made after `StartDrawing`.
    _uiOverlay = std::make_unique<UiOverlay>(*_ui, _drawing->GetRenderer().Device());
    _drawing->AddOverlay(*_uiOverlay);
    _drawing->GetRenderer().AddViewPass(*_uiOverlay);
    float dpi = 0;
    // SDL returns non-zero when it cannot tell the density, and 0 is then passed on. The figure is
    // read once and used again at each resize.
    if (window && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) dpi = 0;
    SetScreen(window ? window->DrawableSize() : IVec2(1280, 720), dpi);
    if (window) {
        _resized = application->GetWindow()->OnResized.Subscribe(
            [this, application, dpi](IVec2) { SetScreen(application->GetWindow()->DrawableSize(), dpi); });
    }
    if (application) {
        // The opaque pointer is the `SDL_Event` that `Application::PumpEvents` raises, which makes
        // the cast valid.
        _systemEvents = application->SystemEvents().Subscribe(
            [this](const void* event) { _hostInput->Translate(*static_cast<const SDL_Event*>(event)); });
        // Preferences reach the disk when the game ends or goes to the background.
        _lifeEvents.Add(application->Quitting().Subscribe([] { Preferences::Main().Save(); }));
        // Coming back from the background raises false and saves nothing.
        _lifeEvents.Add(application->Paused().Subscribe([](bool paused) {
            if (paused) Preferences::Main().Save();
        }));
    }
}

void Engine::StartDrawing(Window* window) {
    std::unique_ptr<RenderDevice> device;
    if (window) {
        device = std::make_unique<GlRenderDevice>();
    } else {
        device = std::make_unique<NullRenderDevice>();
    }
    // Has to come before the device is moved into the renderer.
    Log::Info("Drawing through {}.", device->Describe());
    _drawing =
        std::make_unique<SceneRenderer>(_world, std::move(device), window ? window->DrawableSize() : IVec2(1280, 720));
    if (window) _drawingResized = window->OnResized.Subscribe([this](IVec2 size) { _drawing->SetDrawableSize(size); });
}

Engine::~Engine() {
    // The resize subscriptions go first, so that no resize can call into a renderer that is gone.
    _resized = {};
    _drawingResized = {};
    // The overlay is taken off the renderer while both exist, and freed before the renderer whose
    // device it was given.
    _drawing->RemoveOverlay(*_uiOverlay);
    _drawing->GetRenderer().RemoveViewPass(*_uiOverlay);
    _uiOverlay.reset();
    _drawing.reset();
    _audio.reset();
    _physics.reset();
    // The world usually goes first, taking its components along; one that lives on forgets the systems.
    if (World::Exists() && &World::Current() == &_world) {
        // Both systems are still alive here: the body does not reset them, so they go with the
        // members afterwards.
        _world.RemoveSystem(*_input);
        _world.RemoveSystem(*_ui);
    }
    // An engine that has taken over in the meantime keeps its place.
    if (s_current == this) s_current = nullptr;
}

void Engine::SetScreen(IVec2 size, float dpi) {
    // The phone is held in landscape with its notch on the left: the safe area leaves that strip out.
    const float notch = IsPhone() ? std::round(float(size.x) * 0.04f) : 0.0f;
    // A phone screen 1920 wide has a notch of round(76.8) = 77, so the safe area starts at x 77
    // and is 1843 wide. On the desktop it is the whole screen.
    UiScreen::Set(size, dpi, {notch, 0, float(size.x) - notch, float(size.y)});
}

// Only when `Exists()`: the pointer is followed without a test.
Engine& Engine::Current() { return *s_current; }
bool Engine::Exists() { return s_current != nullptr; }
