/*
 * Moves the game's clocks on once a frame from a source of real seconds that can be replaced.
 * `BeginFrame` measures, caps and then scales the step; `SetPhysicsStep` only switches what
 * `Delta` reports and leaves the clocks alone.
 */
#include "engine/core/time.h"

#include <chrono>

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
RealClock& Clock() {
    static RealClock clock = SteadySeconds;
    return clock;
}
}  // namespace

double Time::RealNow() { return Clock()(); }

void Time::SetRealClock(RealClock clock) { Clock() = clock ? std::move(clock) : RealClock(SteadySeconds); }

void Time::Reset() {
    s_delta = s_unscaledDelta = s_frameDelta = 0;
    s_scale = 1;
    s_now = s_unscaledNow = 0;
    s_lastReal = -1;
    s_frameCount = 0;
}

void Time::BeginFrame() {
    const double real = RealNow();
    // A negative `s_lastReal` means that no frame has been measured yet, so the first one lasts
    // zero seconds.
    double elapsed = s_lastReal < 0 ? 0 : real - s_lastReal;
    s_lastReal = real;
    if (elapsed < 0) elapsed = 0;
    // A stall of 3 s at scale 0.5 counts as 0.1 s unscaled and 0.05 s scaled; the rest is dropped,
    // as `s_lastReal` has already moved on.
    s_unscaledDelta = static_cast<float>(elapsed < MaximumDelta ? elapsed : MaximumDelta);
    s_frameDelta = s_unscaledDelta * s_scale;
    s_delta = s_frameDelta;
    s_now += s_frameDelta;
    s_unscaledNow += s_unscaledDelta;
    ++s_frameCount;
}

void Time::SetPhysicsStep(bool inStep) { s_delta = inStep ? FixedDelta : s_frameDelta; }
