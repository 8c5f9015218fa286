// Sprinting on a gamepad: a press turns it on, a press turns it off, and a stick that rests in the
// dead zone long enough turns it off by itself, while a quick turn through the centre keeps it.
#pragma once

#include <cstdint>

class SprintToggle {
public:
    /// Once a frame: `pressed` is a gamepad press of sprint this frame, `stick` the movement's length,
    /// `now` real seconds.
    void Tick(int64_t frame, bool pressed, float stick, float deadzone, float delay, double now);
    bool IsOn() const { return _on; }

private:
    bool _on = false;
    int64_t _frame = -1;
    double _stillSince = -1;
};
