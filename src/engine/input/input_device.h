// A device as state: named, numbered, and changed only by the queued events that the input update
// applies, so that every change reaches the actions in order.
#pragma once

#include "engine/core/math.h"
#include "engine/input/device_layout.h"
#include "engine/input/gamepad_state.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

using DeviceId = uint32_t;

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One change to a device, queued and applied by the next input update.
struct DeviceEvent {
    enum class Type : uint8_t { Set, Add, State, Touch, ReleaseAll, Remove };
    Type type = Type::Set;
    uint8_t count = 1;  ///< slots that `Set` and `Add` write: 1, or 2 for a vector
    uint16_t slot = 0;
    Vec2 value{0, 0};
    int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    GamepadState gamepad{};

    static DeviceEvent Set(uint16_t slot, float value) { return {Type::Set, 1, slot, {value, 0}}; }
    static DeviceEvent SetPair(uint16_t slot, Vec2 value) { return {Type::Set, 2, slot, value}; }
    static DeviceEvent AddPair(uint16_t slot, Vec2 value) { return {Type::Add, 2, slot, value}; }
    /// Every button up, every stick centred: what focus loss and unplugging do.
    static DeviceEvent ReleaseAll() { return {Type::ReleaseAll}; }
};

class InputDevice {
public:
    InputDevice(DeviceKind kind, DeviceId id, std::string name);
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    DeviceKind Kind() const { return _kind; }
    DeviceId Id() const { return _id; }
    const std::string& Name() const { return _name; }
    std::span<const float> Slots() const { return _slots; }
    Vec2 Read(const ControlInfo& control) const { return ReadControl(_slots, control); }

    /// Applies one queued event; true when the state changed.
    virtual bool Apply(const DeviceEvent& event);
    /// The start of input frame `frame`: what accumulates over a frame starts again from zero.
    /// True when the state changed.
    virtual bool BeginFrame(uint64_t frame);

protected:
    bool SetSlot(uint16_t slot, float value);
    virtual bool ReleaseAll();
    uint64_t Frame() const { return _frame; }

private:
    DeviceKind _kind;
    DeviceId _id;
    std::string _name;
    uint64_t _frame = 0;
    std::vector<float> _slots;
};
