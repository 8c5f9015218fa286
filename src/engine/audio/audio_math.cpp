/*
 * Turns authored levels, cutoffs, distances and velocities into the plain factors a voice is mixed
 * with. The functions keep no state, and they clamp their inputs first so that no division meets
 * zero.
 */
#include "engine/audio/audio_math.h"

#include <cmath>

namespace AudioMath {

float DecibelsToGain(float decibels) {
    if (decibels <= MinDecibels) return 0;
    // -20 dB gives 0.1, and 20 dB or more gives 10.
    return std::pow(10.0f, std::min(decibels, MaxDecibels) / 20.0f);
}

float CutoffToGainHf(float cutoff) {
    // The device's filter is a shelf fixed at 5 kHz; this sets it where a 12 dB an octave
    // low-pass at `cutoff` would stand there.
    if (cutoff >= OpenCutoff) return 1;
    constexpr float Reference = 5000;
    // A cutoff of 5000 makes the ratio 1 and the gain about 0.707.
    const float ratio = Reference / Math::Clamp(cutoff, MinCutoff, OpenCutoff);
    return 1.0f / std::sqrt(1.0f + ratio * ratio * ratio * ratio);
}

float Attenuation(Rolloff rolloff, float distance, float minDistance, float maxDistance) {
    // The floor keeps the divisor below above zero.
    const float nearest = std::max(minDistance, 0.01f);
    const float farthest = std::max(maxDistance, nearest);
    const float clamped = Math::Clamp(distance, nearest, farthest);
    // With limits 1 and 5, distance 2 gives 0.75 here and 0.5 on the logarithmic curve.
    if (rolloff == Rolloff::Linear)
        return farthest == nearest ? 1.0f : 1.0f - (clamped - nearest) / (farthest - nearest);
    return nearest / clamped;
}

float DopplerPitch(const Vec3& toListener, const Vec3& sourceVelocity, const Vec3& listenerVelocity, float level) {
    if (level <= 0) return 1;
    // Half the speed of sound either way keeps the divisor positive and the pitch between 1/3 and
    // 3.
    constexpr float Limit = SpeedOfSound * 0.5f;
    const float sourceTowards = Math::Clamp(glm::dot(sourceVelocity, toListener) * level, -Limit, Limit);
    const float listenerTowards = Math::Clamp(-glm::dot(listenerVelocity, toListener) * level, -Limit, Limit);
    return (SpeedOfSound + listenerTowards) / (SpeedOfSound - sourceTowards);
}

}  // namespace AudioMath
