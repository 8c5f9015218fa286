// Plays the game's devices from a test: keys, the mouse and a gamepad, through queued device events
// that the next frame's input update applies, as the host's events would be.
#pragma once

#include "engine/input/input_system.h"
#include "frame/modal_panels.h"

class InputDriver {
public:
    explicit InputDriver(InputSystem& input) : _input(input) {}

    void Key(::Key key, bool down) { _input.Queue(Device("Keyboard"), Keyboard::KeyEvent(key, down)); }
    void MouseMotion(Vec2 pixels) { _input.Queue(Device("Mouse"), Mouse::DeltaEvent(pixels)); }
    void MouseButton(::MouseButton button, bool down) {
        _input.Queue(Device("Mouse"), Mouse::ButtonEvent(button, down));
    }
    Gamepad& Pad() {
        if (!_pad) _pad = &_input.AddGamepad("Test pad");
        return *_pad;
    }
    void PadButton(GamepadButton button, bool down) { _input.Queue(Pad().Id(), Gamepad::ButtonEvent(button, down)); }
    void PadAxis(GamepadAxis axis, float value) { _input.Queue(Pad().Id(), Gamepad::AxisEvent(axis, value)); }

private:
    DeviceId Device(std::string_view name) const {
        const InputDevice* device = _input.FindDevice(name);
        return device ? device->Id() : 0;
    }

    InputSystem& _input;
    Gamepad* _pad = nullptr;
};

/// A menu over gameplay that a test opens and closes.
struct TestMenu : IModalPanel {
    bool open = false;
    TestMenu() { ModalPanels::Register(this); }
    ~TestMenu() override { ModalPanels::Unregister(this); }
    bool IsOpen() const override { return open; }
    void Close() override { open = false; }
};
