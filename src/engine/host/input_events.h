// The host's side of input: turns the window's events into the device events of the input service,
// in the desktop or the phone profile.
#pragma once

#include "engine/core/math.h"
#include "engine/input/input_system.h"

#include <cstdint>
#include <vector>

union SDL_Event;

enum class HostProfile : uint8_t {
    Desktop,  ///< keyboard and mouse; a binding mask of "Gamepad" also admits "Keyboard&Mouse"
    Phone,    ///< the mouse is one finger; there is no mouse device
};

class InputEvents {
public:
    /// The finger id that the phone profile gives the mouse.
    static constexpr int64_t MouseFinger = -1;

    /// Adds the keyboard, the touchscreen and, on the desktop, the mouse, and sets the desktop's
    /// binding-mask policy. `windowSize` in pixels.
    InputEvents(InputSystem& input, HostProfile profile, IVec2 windowSize);
    ~InputEvents();
    InputEvents(const InputEvents&) = delete;
    InputEvents& operator=(const InputEvents&) = delete;

    void Translate(const SDL_Event& event);

    /// The desktop captures the mouse while the player walks or peels: hidden, and reporting only
    /// motion. Freed under panels.
    void SetMouseCaptured(bool captured);
    bool MouseCaptured() const { return _mouseCaptured; }
    /// Shows or hides the pointer over the window: the phone hides it, since its mouse is a finger.
    void SetCursorShown(bool shown);
    HostProfile Profile() const { return _profile; }

private:
    struct Pad {
        int32_t instance;  ///< the joystick instance that SDL's events name
        DeviceId device;
    };

    void TranslateKey(const SDL_Event& event);
    void TranslateMouseMotion(const SDL_Event& event);
    void TranslateMouseButton(const SDL_Event& event);
    void TranslateMouseWheel(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);
    void TranslatePadAdded(int deviceIndex);
    void TranslatePadRemoved(int32_t instance);
    void TranslatePadButton(const SDL_Event& event);
    void TranslatePadAxis(const SDL_Event& event);
    void TranslateWindow(const SDL_Event& event);
    /// Held keys, buttons, touches and sticks let go: what losing focus does.
    void ReleaseAll();
    const Pad* FindPad(int32_t instance) const;
    /// A window position (top-left origin) in our screen pixels (bottom-left origin).
    Vec2 ScreenPoint(float x, float y) const { return {x, float(_windowSize.y) - y}; }

    InputSystem& _input;
    HostProfile _profile;
    IVec2 _windowSize;
    DeviceId _keyboard = 0, _mouse = 0, _touchscreen = 0;
    std::vector<Pad> _pads;
    bool _mouseCaptured = false;
};
