// The game's real clock in a test: it starts at zero when the test does and moves only when the test moves
// it. A fixture declares it before its world, so that the world is made and torn down on it.
#pragma once

#include "engine/core/time.h"

class TestClock {
public:
    TestClock() {
        Time::Reset();
        Time::SetRealClock([this] { return _now; });
    }
    ~TestClock() { Time::SetRealClock(nullptr); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0;
};
