#pragma once

#include "engine/input/input_device.h"
#include "engine/input/key.h"

#include <array>

/// A keyboard: one slot a key, 1 while it is down.
class Keyboard : public InputDevice {
public:
    Keyboard(DeviceId id, std::string name) : InputDevice(DeviceKind::Keyboard, id, std::move(name)) {}

    static DeviceEvent KeyEvent(Key key, bool down) { return DeviceEvent::Set(uint16_t(key), down ? 1.0f : 0.0f); }

    bool IsDown(Key key) const { return Slots()[size_t(key)] > 0; }
    /// Whether the key went down during the current input frame, even if it is up again: the query
    /// that carries the phone's back button, which arrives as Escape.
    bool WasPressedThisFrame(Key key) const { return Frame() != 0 && _downFrame[size_t(key)] == Frame(); }

    bool Apply(const DeviceEvent& event) override;

private:
    std::array<uint64_t, KeyCount> _downFrame{};
};
