// The clocks of a frame: scaled game time, unscaled time and real time, all in seconds.
#pragma once

#include <cstdint>
#include <functional>

/// The source of real time. The application uses the steady clock; a test supplies its own.
using RealClock = std::function<double()>;

class Time {
public:
    static constexpr float FixedDelta = 0.02f;   ///< Seconds of one physics step.
    static constexpr float MaximumDelta = 0.1f;  ///< A longer frame counts as this much game time.

    static float Delta() { return s_delta; }                  ///< Scaled seconds of this frame.
    static float UnscaledDelta() { return s_unscaledDelta; }  ///< Unscaled, capped seconds of this frame.
    static double Now() { return s_now; }                     ///< Scaled seconds since start.
    static double UnscaledNow() { return s_unscaledNow; }
    static double RealNow();  ///< Seconds of the real clock, never capped or scaled.
    static int64_t FrameCount() { return s_frameCount; }
    static float Scale() { return s_scale; }
    static void SetScale(float scale) { s_scale = scale < 0 ? 0 : scale; }

    static void SetRealClock(RealClock clock);
    /// Starts the clocks again at zero, for a new run of the game.
    static void Reset();
    /// Advances the frame count and the clocks by the real time since the last frame.
    static void BeginFrame();
    static void SetPhysicsStep(bool inStep);

private:
    static inline float s_delta = 0, s_unscaledDelta = 0, s_scale = 1;
    static inline float s_frameDelta = 0;
    static inline double s_now = 0, s_unscaledNow = 0, s_lastReal = -1;
    static inline int64_t s_frameCount = 0;
};
