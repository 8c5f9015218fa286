#include "engine/host/engine.h"

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/host/application.h"
#include "engine/scene/world.h"

#include <SDL.h>

namespace {
Engine* s_current = nullptr;
}

Engine::Engine(World& world, Application* application, HostProfile profile, bool headless)
    : _world(world), _profile(profile) {
    if (s_current) Log::Error("A second engine was made while one runs; the new one takes over.");
    s_current = this;
    _input = std::make_unique<InputSystem>();
    const Window* window = application ? application->GetWindow() : nullptr;
    _hostInput = std::make_unique<InputEvents>(*_input, profile, window ? window->Size() : IVec2(1280, 720));
    world.AddSystem(*_input, SystemPhase::ReadInput);
    _audio = SceneAudio::Start(world, headless);
    _physics = std::make_unique<ScenePhysics>(world);
    if (application) {
        _systemEvents = application->SystemEvents().Subscribe(
            [this](const void* event) { _hostInput->Translate(*static_cast<const SDL_Event*>(event)); });
        // Preferences reach the disk when the game ends or goes to the background.
        _lifeEvents.Add(application->Quitting().Subscribe([] { Preferences::Main().Save(); }));
        _lifeEvents.Add(application->Paused().Subscribe([](bool paused) {
            if (paused) Preferences::Main().Save();
        }));
    }
}

Engine::~Engine() {
    _audio.reset();
    _physics.reset();
    // The world usually goes first, taking its components along; one that lives on forgets the systems.
    if (World::Exists() && &World::Current() == &_world) _world.RemoveSystem(*_input);
    if (s_current == this) s_current = nullptr;
}

Engine& Engine::Current() { return *s_current; }
bool Engine::Exists() { return s_current != nullptr; }
