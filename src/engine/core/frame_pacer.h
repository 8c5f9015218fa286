// Even frame pacing: each frame is due one period after the one before, not one period after it ended,
// so a late wake-up is made up by the next frame instead of being added to every frame. A frame more
// than a period late starts the count afresh rather than racing to catch up.
#pragma once

class FramePacer {
public:
    /// The moment (seconds, any clock) at which the frame that has just ended may be followed by the
    /// next; `now` or earlier means at once. 0 or fewer frames a second never waits.
    double NextFrameAt(double now, int framesPerSecond) {
        if (framesPerSecond <= 0) return _due = now;
        const double period = 1.0 / framesPerSecond;
        const double next = _due + period;
        const bool offSchedule = next < now - period || next > now + period || _rate != framesPerSecond;
        _due = offSchedule ? now + period : next;
        _rate = framesPerSecond;
        return _due;
    }

private:
    double _due = -1e300;
    int _rate = 0;
};
