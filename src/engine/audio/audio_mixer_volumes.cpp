/*
 * Converts linear volume amounts to decibels and back for the mixer's exposed parameters, clamping
 * both ways so that nothing here goes above full level.
 */
#include "engine/audio/audio_mixer_volumes.h"

#include "engine/core/math.h"

#include <cmath>

float AudioMixerVolumes::LinearToDecibels(float linear) {
    if (linear <= MinLinear) return MinDecibels;
    // An amount of 0.5 gives about -6 dB; 2 is clamped to 1 and gives 0 dB.
    return 20.0f * std::log10(Math::Clamp01(linear));
}

float AudioMixerVolumes::DecibelsToLinear(float decibels) {
    if (decibels <= MinDecibels) return 0;
    return Math::Clamp01(std::pow(10.0f, decibels / 20.0f));
}

void AudioMixerVolumes::Set(AudioMixer* mixer, std::string_view parameter, float linear) {
    if (mixer) mixer->SetFloat(parameter, LinearToDecibels(linear));
}

float AudioMixerVolumes::Get(const AudioMixer* mixer, std::string_view parameter, float fallback) {
    const auto decibels = mixer ? mixer->GetFloat(parameter) : std::nullopt;
    return decibels ? DecibelsToLinear(*decibels) : fallback;
}
