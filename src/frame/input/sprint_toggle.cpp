/*
 * Flips on a press and times the stick's rest; further calls within one frame are ignored, so one
 * press cannot flip it twice.
 */
#include "frame/input/sprint_toggle.h"

void SprintToggle::Tick(int64_t frame, bool pressed, float stick, float deadzone, float delay, double now) {
    if (_frame == frame) return;
    _frame = frame;
    if (pressed) _on = !_on;
    if (_on && stick < deadzone) {
        // A negative _stillSince means no rest is being timed; with a delay of 0.3, a rest from
        // 10.0 ends the sprint at the first tick from 10.3 on.
        if (_stillSince < 0) {
            _stillSince = now;
        } else if (now - _stillSince >= delay) {
            _on = false;
        }
        return;
    }
    _stillSince = -1;
}
