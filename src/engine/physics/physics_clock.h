// Counts the fixed physics steps that a frame owes, and how far the frame lies between two steps.
#pragma once

#include <algorithm>

class PhysicsClock {
public:
    static constexpr float StepSeconds = 0.02f;
    /// A long frame owes no more than this many steps, so that a stall does not snowball.
    static constexpr int MaxStepsPerFrame = 5;

    /// Adds a frame of `seconds` and returns the number of steps now due.
    int Advance(float seconds) {
        _pending += std::max(seconds, 0.0f);
        int steps = 0;
        while (_pending >= StepSeconds && steps < MaxStepsPerFrame) {
            _pending -= StepSeconds;
            ++steps;
        }
        _pending = std::min(_pending, StepSeconds);
        return steps;
    }

    /// From 0 (the last step) to 1 (the next step): where drawing lies between the two.
    float Alpha() const { return std::clamp(_pending / StepSeconds, 0.0f, 1.0f); }

    void Reset() { _pending = 0; }

private:
    float _pending = 0;
};
