/*
 * Turns SDL events into events of the engine's own input devices. `Translate` picks a helper by
 * event type; the helper maps SDL's code to ours, drops what has no counterpart, and queues the
 * result under the id of the device it belongs to. Keyboard, touchscreen and mouse ids come from
 * the constructor, while gamepads are listed in `_pads` as they are plugged in and found by SDL's
 * instance id. The host profile decides whether the mouse acts as a mouse or as a finger on the
 * touchscreen.
 */
#include "engine/host/input_events.h"

#include "engine/core/log.h"
#include "engine/input/control_scheme.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {
// Several physical keys may share one of ours, as Return and the keypad's Enter do. The size must
// match the rows: one too large would leave zeroed pairs at the end, and the code 0, SDL's unknown
// key, would match them.
constexpr std::array<std::pair<SDL_Scancode, Key>, 28> NamedKeys = {{
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_F6, Key::F6},
    {SDL_SCANCODE_F7, Key::F7},
    {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9},
    {SDL_SCANCODE_F10, Key::F10},
}};

/// Keys by their place on the keyboard, whatever the layout prints on them.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // Letters are mapped by their distance from A, so `Key` must list them in alphabetical order
    // without gaps, as SDL does: C is 2 past A on both sides.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + (code - SDL_SCANCODE_A));
    // SDL counts the digit row from 1 to 9, then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key(int(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code == SDL_SCANCODE_0) return Key::Digit0;
    if (code == SDL_SCANCODE_F11) return Key::F11;
    if (code == SDL_SCANCODE_F12) return Key::F12;
    for (const auto& [scancode, key] : NamedKeys)
        if (scancode == code) return key;
    // An unlisted key gives nothing, and `TranslateKey` then queues no event.
    return std::nullopt;
}

// SDL names the face buttons by letter, the engine by place, so SDL's A is South wherever the pad
// prints its letters. Others, such as the guide button, give nothing.
std::optional<GamepadButton> ButtonOf(uint8_t button) {
    switch (SDL_GameControllerButton(button)) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

/// SDL's axes in our terms: sticks from -1 to 1 with +y up, triggers from 0 to 1.
std::optional<std::pair<GamepadAxis, float>> AxisOf(uint8_t axis, int16_t raw) {
    // Raw values run from -32768 to 32767, so the lowest would come out just under -1 without the
    // clamp; 16384 gives about 0.5.
    const float value = std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    switch (SDL_GameControllerAxis(axis)) {
        case SDL_CONTROLLER_AXIS_LEFTX: return std::pair{GamepadAxis::LeftX, value};
        // SDL counts a stick's y downwards, so the sign is turned: pushed fully up, a raw -32767
        // becomes 1.
        case SDL_CONTROLLER_AXIS_LEFTY: return std::pair{GamepadAxis::LeftY, -value};
        case SDL_CONTROLLER_AXIS_RIGHTX: return std::pair{GamepadAxis::RightX, value};
        case SDL_CONTROLLER_AXIS_RIGHTY: return std::pair{GamepadAxis::RightY, -value};
        // A trigger rests at 0, and the lower limit keeps any negative reading out of its range.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return std::pair{GamepadAxis::LeftTrigger, std::max(value, 0.0f)};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return std::pair{GamepadAxis::RightTrigger, std::max(value, 0.0f)};
        default: return std::nullopt;
    }
}

// Extra buttons, such as those on the side of a mouse, give nothing and their events are dropped.
std::optional<MouseButton> MouseButtonOf(uint8_t button) {
    if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return std::nullopt;
}
}  // namespace

InputEvents::InputEvents(InputSystem& input, HostProfile profile, IVec2 windowSize)
    : _input(input), _profile(profile), _windowSize(windowSize) {
    // Only the ids are kept, and every queued event names its device by one. Both profiles get a
    // keyboard and a touchscreen, but only the desktop gets a mouse.
    _keyboard = input.AddKeyboard().Id();
    _touchscreen = input.AddTouchscreen().Id();
    if (profile == HostProfile::Desktop) {
        _mouse = input.AddMouse().Id();
        input.SetMaskAlsoAdmits(std::string(ControlScheme::Gamepad), std::string(ControlScheme::KeyboardMouse));
    }
}

InputEvents::~InputEvents() {
    // Each listed pad stands for one open controller. SDL is asked for it by instance id, and a
    // null answer leaves nothing to close.
    for (const Pad& pad : _pads)
        if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad.instance))
            SDL_GameControllerClose(controller);
}

void InputEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: TranslateKey(event); break;
        case SDL_MOUSEMOTION: TranslateMouseMotion(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateMouseButton(event); break;
        case SDL_MOUSEWHEEL: TranslateMouseWheel(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateFinger(event); break;
        // `which` is a device index in this event alone; in the removal, button and axis events it
        // is the instance id. The two numbers are not interchangeable.
        case SDL_CONTROLLERDEVICEADDED: TranslatePadAdded(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: TranslatePadRemoved(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: TranslatePadButton(event); break;
        case SDL_CONTROLLERAXISMOTION: TranslatePadAxis(event); break;
        case SDL_WINDOWEVENT: TranslateWindow(event); break;
        default: break;
    }
}

void InputEvents::SetMouseCaptured(bool captured) {
    if (_profile != HostProfile::Desktop || captured == _mouseCaptured) return;
    // Stored before SDL is asked, so it holds what the game wanted even when SDL refuses;
    // `TranslateMouseMotion` goes by it.
    _mouseCaptured = captured;
    // Headless there is no window to capture the mouse in; the state is kept all the same.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // In relative mode SDL hides the cursor and goes on reporting movement when the pointer could
    // go no further. A non-zero result means failure.
    if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0)
        Log::Warning("The mouse cannot be {}: {}", captured ? "captured" : "freed", SDL_GetError());
}

void InputEvents::SetCursorShown(bool shown) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void InputEvents::TranslateKey(const SDL_Event& event) {
    // The system repeats a held key; without this test one long press would be queued as many.
    if (event.key.repeat) return;
    if (const std::optional<Key> key = KeyOf(event.key.keysym.scancode))
        _input.Queue(_keyboard, Keyboard::KeyEvent(*key, event.type == SDL_KEYDOWN));
}

void InputEvents::TranslateMouseMotion(const SDL_Event& event) {
    // SDL can make mouse events out of touches. The finger arrives through `TranslateFinger` as
    // well, so without this a touch would count twice.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 position = ScreenPoint(float(event.motion.x), float(event.motion.y));
    if (_profile == HostProfile::Phone) {
        // A finger exists only while it touches, so motion without the left button sends nothing.
        // `MouseFinger` is the same id that `TranslateMouseButton` uses, which joins press, motion
        // and release into one touch.
        if (event.motion.state & SDL_BUTTON_LMASK)
            _input.Queue(_touchscreen, Touchscreen::TouchEvent(MouseFinger, position, TouchPhase::Moved));
        return;
    }
    // While captured the pointer stays put and only the motion counts.
    if (!_mouseCaptured) _input.Queue(_mouse, Mouse::PositionEvent(position));
    // SDL's y grows downwards and ours upwards: a move of 5 up arrives as `yrel` -5 and is queued
    // as +5.
    _input.Queue(_mouse, Mouse::DeltaEvent({float(event.motion.xrel), -float(event.motion.yrel)}));
}

void InputEvents::TranslateMouseButton(const SDL_Event& event) {
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    const std::optional<MouseButton> button = MouseButtonOf(event.button.button);
    if (!button) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (_profile == HostProfile::Phone) {
        // Only the left button plays the finger; the others have no meaning on a touchscreen.
        if (*button != MouseButton::Left) return;
        const Vec2 position = ScreenPoint(float(event.button.x), float(event.button.y));
        _input.Queue(_touchscreen,
                     Touchscreen::TouchEvent(MouseFinger, position, down ? TouchPhase::Began : TouchPhase::Ended));
        return;
    }
    _input.Queue(_mouse, Mouse::ButtonEvent(*button, down));
}

void InputEvents::TranslateMouseWheel(const SDL_Event& event) {
    if (_profile == HostProfile::Phone || event.wheel.which == SDL_TOUCH_MOUSEID) return;
    // Flipped means that the system has already turned the values for natural scrolling. Turning
    // them back gives the same sign for the same turn of the wheel on every setting.
    const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    _input.Queue(_mouse, Mouse::ScrollEvent(Vec2(event.wheel.preciseX, event.wheel.preciseY) * sign));
}

void InputEvents::TranslateFinger(const SDL_Event& event) {
    // The counterpart of the test in the mouse helpers: a touch that SDL made from the mouse is
    // dropped, as the mouse event itself is translated.
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives a finger's place as a fraction of the window with y downwards. In a window of 1280
    // by 720, (0.25, 0.25) becomes (320, 540), counted from the bottom.
    const Vec2 position = {event.tfinger.x * float(_windowSize.x), (1 - event.tfinger.y) * float(_windowSize.y)};
    // `Translate` sends only three event types here, so whatever is neither down nor up is motion.
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    _input.Queue(_touchscreen, Touchscreen::TouchEvent(int64_t(event.tfinger.fingerId), position, phase));
}

void InputEvents::TranslatePadAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("A gamepad could not be opened: {}", SDL_GetError());
        return;
    }
    // The device index may shift as pads come and go, while the instance id stays with the pad
    // until it is unplugged and is what its later events carry.
    const int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL announces the pads that are present at start-up once more; the second open only counts.
    if (FindPad(instance)) {
        // Balances the open above. The first open still stands, and removal or the destructor
        // closes it.
        SDL_GameControllerClose(controller);
        return;
    }
    // SDL gives null for a pad whose name it does not know.
    const char* name = SDL_GameControllerName(controller);
    _pads.push_back({instance, _input.AddGamepad(name ? name : "Gamepad").Id()});
}

void InputEvents::TranslatePadRemoved(int32_t instance) {
    const Pad* pad = FindPad(instance);
    // A pad that could not be opened was never listed, so its removal ends here.
    if (!pad) return;
    _input.RemoveDevice(pad->device);
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(instance))
        SDL_GameControllerClose(controller);
    // Comes last because `pad` points into `_pads`, and erasing moves or destroys what it points
    // to.
    std::erase_if(_pads, [instance](const Pad& p) { return p.instance == instance; });
}

void InputEvents::TranslatePadButton(const SDL_Event& event) {
    const Pad* pad = FindPad(event.cbutton.which);
    const std::optional<GamepadButton> button = ButtonOf(event.cbutton.button);
    // Needs both a listed pad and a button with a counterpart; otherwise the event is dropped.
    if (pad && button) _input.Queue(pad->device, Gamepad::ButtonEvent(*button, event.type == SDL_CONTROLLERBUTTONDOWN));
}

void InputEvents::TranslatePadAxis(const SDL_Event& event) {
    const Pad* pad = FindPad(event.caxis.which);
    const auto axis = AxisOf(event.caxis.axis, event.caxis.value);
    if (pad && axis) _input.Queue(pad->device, Gamepad::AxisEvent(axis->first, axis->second));
}

void InputEvents::TranslateWindow(const SDL_Event& event) {
    // `TranslateFinger` scales by this size, so touches would land in the wrong place if it did
    // not follow the window.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _windowSize = {event.window.data1, event.window.data2};
    // Keys let go while another window has the focus send no release here, and would otherwise
    // seem held on return.
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
}

void InputEvents::ReleaseAll() {
    for (const DeviceId device : {_keyboard, _mouse, _touchscreen}) _input.Queue(device, DeviceEvent::ReleaseAll());
    for (const Pad& pad : _pads) _input.Queue(pad.device, DeviceEvent::ReleaseAll());
}

// The result points into `_pads` and holds only until a pad is added or removed; null for an id
// that is not listed.
const InputEvents::Pad* InputEvents::FindPad(int32_t instance) const {
    for (const Pad& pad : _pads)
        if (pad.instance == instance) return &pad;
    return nullptr;
}
