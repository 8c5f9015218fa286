#pragma once

#include "engine/input/input_device.h"

enum class MouseButton : uint8_t { Left, Right, Middle };

/// A mouse. Position in pixels from the bottom left of the window; delta in pixels moved this frame,
/// +y up; scroll in wheel notches this frame, +y away from the user.
class Mouse : public InputDevice {
public:
    Mouse(DeviceId id, std::string name) : InputDevice(DeviceKind::Mouse, id, std::move(name)) {}

    static DeviceEvent PositionEvent(Vec2 position) { return DeviceEvent::SetPair(MouseSlot::PositionX, position); }
    static DeviceEvent DeltaEvent(Vec2 pixels) { return DeviceEvent::AddPair(MouseSlot::DeltaX, pixels); }
    static DeviceEvent ScrollEvent(Vec2 notches) { return DeviceEvent::AddPair(MouseSlot::ScrollX, notches); }
    static DeviceEvent ButtonEvent(MouseButton button, bool down) {
        return DeviceEvent::Set(uint16_t(MouseSlot::Buttons + int(button)), down ? 1.0f : 0.0f);
    }

    Vec2 Position() const { return Pair(MouseSlot::PositionX); }
    Vec2 Delta() const { return Pair(MouseSlot::DeltaX); }
    bool IsDown(MouseButton button) const { return Slots()[MouseSlot::Buttons + size_t(button)] > 0; }

    bool BeginFrame(uint64_t frame) override;

protected:
    /// Buttons up and motion stopped; the pointer stays where it is.
    bool ReleaseAll() override;

private:
    Vec2 Pair(uint16_t slot) const { return {Slots()[slot], Slots()[slot + 1u]}; }
};
