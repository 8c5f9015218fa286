#pragma once

#include "engine/input/input_device.h"

#include <optional>
#include <vector>

/// One finger on the screen. Positions in pixels from the bottom left; delta in pixels this frame.
struct Finger {
    int64_t id = 0;
    int index = 0;  ///< which "touchN" controls carry it
    Vec2 position{0, 0}, delta{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

/// A touchscreen of up to ten fingers. The primary touch is the finger that came down while no
/// other was down; it ends when that finger lifts.
class Touchscreen : public InputDevice {
public:
    Touchscreen(DeviceId id, std::string name) : InputDevice(DeviceKind::Touchscreen, id, std::move(name)) {}

    static DeviceEvent TouchEvent(int64_t finger, Vec2 position, TouchPhase phase);

    /// The fingers down now, and those that lifted during this frame.
    const std::vector<Finger>& Fingers() const { return _fingers; }

    bool Apply(const DeviceEvent& event) override;
    bool BeginFrame(uint64_t frame) override;

protected:
    bool ReleaseAll() override;

private:
    bool Touch(const DeviceEvent& event);
    Finger* FindFinger(int64_t id);
    int FreeIndex() const;
    bool Write(const Finger& finger);
    bool WriteBlock(uint16_t block, const Finger& finger);

    std::vector<Finger> _fingers;
    std::optional<int64_t> _primary;
};
