// The engine's services for one run of the game: made after the world and before the first scene, with
// the application's window or without one (headless, as tests run it), and added to the world's frame.
#pragma once

#include "engine/audio/scene_audio.h"
#include "engine/host/input_events.h"
#include "engine/input/input_system.h"
#include "engine/physics/scene_physics.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/ui_overlay.h"
#include "engine/ui/ui_system.h"

#include <memory>

class Application;
class Window;
class World;

class Engine {
public:
    /// `application` is null when the game runs in a test; `headless` drawing and sound do nothing. With a
    /// window, the scene is drawn through OpenGL ES into it; without one, through the do-nothing device.
    Engine(World& world, Application* application, HostProfile profile, bool headless);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    InputSystem& Input() { return *_input; }
    InputEvents& HostInput() { return *_hostInput; }
    SceneAudio& Audio() { return *_audio; }
    ScenePhysics& Physics() { return *_physics; }
    SceneRenderer& Drawing() { return *_drawing; }
    UiSystem& Ui() { return *_ui; }
    /// Tells the interface the screen's size, density and safe area; the phone insets a notch.
    void SetScreen(IVec2 size, float dpi);
    HostProfile Profile() const { return _profile; }
    bool IsPhone() const { return _profile == HostProfile::Phone; }

private:
    void StartDrawing(Window* window);

    World& _world;
    HostProfile _profile;
    std::unique_ptr<InputSystem> _input;
    std::unique_ptr<InputEvents> _hostInput;
    std::unique_ptr<SceneAudio> _audio;
    std::unique_ptr<ScenePhysics> _physics;
    std::unique_ptr<SceneRenderer> _drawing;
    std::unique_ptr<UiSystem> _ui;
    std::unique_ptr<UiOverlay> _uiOverlay;
    Subscription _systemEvents, _resized, _drawingResized;
    Subscriptions _lifeEvents;
};
