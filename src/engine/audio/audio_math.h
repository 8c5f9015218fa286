// The rules of loudness, distance and filtering that the mixer and the sources share. Decibels are
// amplitude decibels; distances are metres; frequencies are hertz.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

/// How a positional sound fades between its minimum and maximum distance.
enum class Rolloff : uint8_t {
    Logarithmic,  ///< Halves with every doubling of distance past the minimum; holds its level past the maximum.
    Linear,       ///< Falls in a straight line from full at the minimum to silence at the maximum.
};

namespace AudioMath {
inline constexpr float MinDecibels = -80;  ///< At or below this a level is silence.
inline constexpr float MaxDecibels = 20;
inline constexpr float OpenCutoff = 22000;  ///< A low-pass cutoff at which nothing is heard to change.
inline constexpr float MinCutoff = 10;
inline constexpr float SpeedOfSound = 343;  ///< Metres a second, for Doppler.

/// Linear amplitude of `decibels`: 0 at or below `MinDecibels`, and never above `MaxDecibels`.
float DecibelsToGain(float decibels);

/// The gain at 5 kHz of a second-order low-pass at `cutoff` hertz: the one figure by which the
/// device's filter is set. Exactly 1 at the open cutoff, about 0.026 at 800 Hz.
float CutoffToGainHf(float cutoff);

/// Distance attenuation, 0 to 1, at `distance` metres from a source.
float Attenuation(Rolloff rolloff, float distance, float minDistance, float maxDistance);

/// The pitch factor heard when a source and the listener move with the given velocities; `level`
/// scales the effect (0 for none). `toListener` is the unit vector from the source to the listener.
float DopplerPitch(const Vec3& toListener, const Vec3& sourceVelocity, const Vec3& listenerVelocity, float level);
}  // namespace AudioMath
