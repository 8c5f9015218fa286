#pragma once

#include "engine/input/input_device.h"

/// A gamepad of the standard layout: a physical one, or the virtual one that the touch layer feeds.
class Gamepad : public InputDevice {
public:
    Gamepad(DeviceId id, std::string name) : InputDevice(DeviceKind::Gamepad, id, std::move(name)) {}

    static DeviceEvent ButtonEvent(GamepadButton button, bool down) {
        return DeviceEvent::Set(uint16_t(GamepadSlot::Buttons + int(button)), down ? 1.0f : 0.0f);
    }
    static DeviceEvent AxisEvent(GamepadAxis axis, float value) { return DeviceEvent::Set(uint16_t(axis), value); }
    /// The whole state at once, as the virtual gamepad sends it.
    static DeviceEvent StateEvent(const GamepadState& state) {
        DeviceEvent event{DeviceEvent::Type::State};
        event.gamepad = state;
        return event;
    }

    GamepadState State() const;
    bool Apply(const DeviceEvent& event) override;
};
